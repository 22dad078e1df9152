/*
 * Keeps the hub's files under league/hub: a folder for each board and month holding only its
 * newest packet, a close folder holding only the newest close record, and two one-line marks for
 * the last daily re-send and the last league serial sent. Holding a file replaces whatever its
 * folder held; DropOldMonths prunes the folders against the state's snapshots; AllHeld reads
 * everything back for the re-send. Marks are read with a size bound and must end in a newline, and
 * anything else counts as no mark.
 */
#include "league/hub_files.h"

#include <algorithm>
#include <set>

#include "league/signed_text.h"
#include "league/utc_time.h"
#include "platform/files.h"
#include "platform/guarded_files.h"

namespace zandrel::league {

namespace fs = std::filesystem;

namespace {

// One day in seconds, 86400: the least gap between two daily re-sends.
constexpr int64_t kResendEvery = 24 * 60 * 60;
// A mark is one short line; a file larger than this is not read as a mark.
constexpr size_t kLargestMark = 64;
// DropOldMonths always keeps this folder, and a board folder name, which always holds "_", can
// never equal it.
constexpr std::string_view kCloseFolder = "close";

// Board zone 2, net 5020, node 100, point 0 gives "2-5020-100-0_" followed by the month.
std::string HeldFolderName(const FtnAddress& board, LeagueMonth month) {
  return std::to_string(board.zone) + "-" + std::to_string(board.net) + "-" +
         std::to_string(board.node) + "-" + std::to_string(board.point) + "_" + FormatMonth(month);
}

// A folder of its own emptied and holding one file.
void HoldOnly(const fs::path& folder, const std::string& name, std::string_view bytes) {
  fs::create_directories(folder);
  // The new file is written before the others are removed, so the folder never stands empty; a
  // file of the same name is replaced, and an older packet under another name is then deleted.
  ReplaceFile(folder / name, bytes);
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != name) fs::remove(entry.path());
  }
}

std::optional<std::string> ReadMark(const fs::path& path) {
  const BoundedRead read = ReadFileAtMost(path, kLargestMark);
  // A missing file, one larger than kLargestMark, or one without its final newline all read as no
  // mark.
  if (read.outcome != BoundedRead::Outcome::kRead || !read.bytes.ends_with('\n')) {
    return std::nullopt;
  }
  return read.bytes.substr(0, read.bytes.size() - 1);
}

}  // namespace

HubFiles::HubFiles(const LeaguePaths& paths)
    : folder_(paths.folder / "hub"), held_(folder_ / "held") {}

void HubFiles::HoldPacket(const Packet& packet, std::string_view bytes) {
  HoldOnly(held_ / HeldFolderName(packet.from, packet.month), PacketFileName(packet), bytes);
}

void HubFiles::HoldClose(const CloseRecord& record, std::string_view bytes) {
  HoldOnly(held_ / std::string(kCloseFolder), CloseRecordFileName(record), bytes);
}

void HubFiles::DropOldMonths(const LeagueState& state) {
  std::set<std::string> kept{std::string(kCloseFolder)};
  for (const Snapshot& snapshot : state.snapshots) {
    // Snapshots of the closed month or any earlier one are not kept, so their folders are removed
    // below.
    if (state.closed && snapshot.month <= *state.closed) continue;
    kept.insert(HeldFolderName(snapshot.board, snapshot.month));
  }
  std::error_code error;
  // With the error code, a missing held folder ends the loop with nothing to drop instead of
  // throwing.
  for (const auto& entry : fs::directory_iterator(held_, error)) {
    // remove_all, since each entry is a folder together with its file.
    if (!kept.contains(entry.path().filename().string())) fs::remove_all(entry.path());
  }
}

std::vector<HubFiles::Held> HubFiles::AllHeld() const {
  std::vector<Held> held;
  std::error_code error;
  for (const auto& folder : fs::directory_iterator(held_, error)) {
    // Files that cannot be read are skipped rather than failing the whole re-send.
    for (const auto& file : fs::directory_iterator(folder.path(), error)) {
      const std::optional<std::string> bytes = ReadWholeFile(file.path());
      if (bytes) held.push_back({file.path().filename().string(), *bytes});
    }
  }
  // Sorted by file name alone, whatever folder the file came from.
  std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.name < b.name; });
  return held;
}

bool HubFiles::ResendDue(int64_t now) const {
  const std::optional<std::string> mark = ReadMark(folder_ / "resent");
  const std::optional<int64_t> last = mark ? ParseUtc(*mark) : std::nullopt;
  // No mark, or one that does not parse, makes the re-send due; after a re-send at t, t+86399 is
  // not due and t+86400 is.
  return !last || now - *last >= kResendEvery;
}

void HubFiles::MarkResent(int64_t now) {
  fs::create_directories(folder_);
  ReplaceFile(folder_ / "resent", FormatUtc(now) + "\n");
}

long long HubFiles::LeagueSerialSent() const {
  const std::optional<std::string> mark = ReadMark(folder_ / "league-sent");
  const std::optional<long long> serial =
      mark ? ParseNumber(*mark, 0, kLargestSequence) : std::nullopt;
  // A mark that is no number within range counts as 0, so the league file will be sent again.
  return serial.value_or(0);
}

void HubFiles::MarkLeagueSent(long long serial) {
  fs::create_directories(folder_);
  ReplaceFile(folder_ / "league-sent", std::to_string(serial) + "\n");
}

}  // namespace zandrel::league
