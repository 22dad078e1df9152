/*
 * Keeps the league's outgoing files in one spool folder per destination and hands them to the
 * mailer. Put checks the name and writes the file into a folder named zone.net.node.point under
 * the absolute spool folder. QueueAll scans that folder, turns each folder name back into an
 * address and gathers the regular files that pass the name check. It then passes each
 * destination's sorted list to QueueForNode with that address's node files and reports per
 * destination. Folder names that do not turn back into exactly their address are ignored.
 */
#include "league/ftn/outbound_spool.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "league/ftn/bso_node_files.h"
#include "league/ftn/bso_queue.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace fs = std::filesystem;
namespace {

std::string FolderName(const FtnAddress& to) {
  return std::to_string(to.zone) + "." + std::to_string(to.net) + "." + std::to_string(to.node) +
         "." + std::to_string(to.point);
}

// The address a spool folder is named for; nullopt for a folder of any other name.
std::optional<FtnAddress> AddressOfFolder(const std::string& name) {
  std::string text = name;
  const size_t first = text.find('.');
  const size_t second = first == std::string::npos ? first : text.find('.', first + 1);
  const size_t third = second == std::string::npos ? second : text.find('.', second + 1);
  if (third == std::string::npos) return std::nullopt;
  text[first] = ':';
  text[second] = '/';
  if (text.substr(third + 1) == "0") text.erase(third);
  const std::optional<FtnAddress> address = ParseFtnAddress(text);
  if (!address || FolderName(*address) != name) return std::nullopt;
  return address;
}

}  // namespace

OutboundSpool::OutboundSpool(const fs::path& folder, MailerOutbound outbound,
                             FileNameCheck is_league_name)
    : folder_(fs::absolute(folder)),
      outbound_(std::move(outbound)),
      is_league_name_(std::move(is_league_name)) {}

fs::path OutboundSpool::FolderFor(const FtnAddress& to) const { return folder_ / FolderName(to); }

void OutboundSpool::Put(const FtnAddress& to, std::string_view name, std::string_view bytes) {
  if (!is_league_name_(name)) {
    throw std::invalid_argument("not a league file name: " + std::string(name));
  }
  const fs::path folder = FolderFor(to);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw FileError(folder.string(), error.value());
  ReplaceFile(folder / std::string(name), bytes);
}

std::vector<SpoolReport> OutboundSpool::QueueAll() const {
  std::vector<std::pair<FtnAddress, std::vector<fs::path>>> waiting;
  std::error_code error;
  // With an error code, a missing or unreadable spool folder yields no entries instead of
  // throwing.
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    const std::optional<FtnAddress> to = AddressOfFolder(entry.path().filename().string());
    if (!to || !entry.is_directory()) continue;
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(entry.path(), error)) {
      // Half-written names such as "a.zlp.new.4242" fail the check and stay unqueued.
      if (file.is_regular_file() && is_league_name_(file.path().filename().string())) {
        files.push_back(file.path());
      }
    }
    // Sorting fixes the order of lines in the flow file.
    std::sort(files.begin(), files.end());
    if (!files.empty()) waiting.emplace_back(*to, std::move(files));
  }
  // FtnAddress compares by zone, net, node, then point, giving reports in address order.
  std::sort(waiting.begin(), waiting.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<SpoolReport> reports;
  for (const auto& [to, files] : waiting) {
    const std::optional<BsoNodeFiles> node =
        BsoNodeFilesFor(outbound_.folder, outbound_.default_zone, to);
    // A destination that cannot be queued is raised as an error, not skipped, so its files do not
    // wait silently.
    if (!node) throw FileError(FolderFor(to).string(), "has no outbound folder for its zone");
    const QueueResult result = QueueForNode(*node, outbound_.flavour, files);
    // busy is set when the mailer held the node and nothing was taken.
    reports.push_back({to, !result.taken, result.newly_queued});
  }
  return reports;
}

}  // namespace zandrel
