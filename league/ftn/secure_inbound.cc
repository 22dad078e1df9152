/*
 * Finds league files among what the mailer received. SentName maps a received name back to the
 * name it was sent under, including clash copies with a numeric suffix. CarriedFilesIn lists the
 * secure inbound by sent name, then clash number. NewInsecureArrivals compares the insecure
 * inbound with a memory file of names already reported. It returns only the unreported names and
 * rewrites the memory to match the current listing.
 */
#include "league/ftn/secure_inbound.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/files.h"

namespace zandrel {
namespace fs = std::filesystem;
namespace {

// binkd counts clash copies from 1; a few digits are more copies than any league sends.
constexpr size_t kMostClashDigits = 6;

// The name a received file was sent under and its clash number (0 for the first copy);
// nullopt when it is no league file.
std::optional<std::pair<std::string, int>> SentName(const std::string& received,
                                                    const FileNameCheck& is_league_name) {
  // A name the check accepts as it is counts as the first copy, so a league name is never stripped
  // of a suffix.
  if (is_league_name(received)) return std::pair(received, 0);
  const size_t dot = received.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string_view digits = std::string_view(received).substr(dot + 1);
  // "a.zlp.3" gives sent "a.zlp" and clash 3. "a.zlp.03" and "a.zlp.1234567" are refused. Six
  // digits keep stoi at most 999999, far from overflow.
  if (digits.empty() || digits.size() > kMostClashDigits || digits[0] == '0' ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string sent = received.substr(0, dot);
  if (!is_league_name(sent)) return std::nullopt;
  return std::pair(sent, std::stoi(std::string(digits)));
}

std::vector<std::string> LeagueNamesIn(const fs::path& folder, const FileNameCheck& check) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Symlinks are skipped even when they point at a regular file.
    if (entry.is_regular_file() && !entry.is_symlink() && SentName(name, check)) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<InboundFile> CarriedFilesIn(const fs::path& secure_inbound,
                                        const FileNameCheck& is_league_name) {
  std::vector<std::tuple<std::string, int, fs::path>> found;
  for (const std::string& received : LeagueNamesIn(secure_inbound, is_league_name)) {
    // Safe to dereference: LeagueNamesIn kept only names SentName accepts.
    const auto [sent, clash] = *SentName(received, is_league_name);
    found.emplace_back(sent, clash, secure_inbound / received);
  }
  // Sorting by sent name and clash number puts "a.zlp.10" after "a.zlp.2", where name order would
  // not.
  std::sort(found.begin(), found.end());
  std::vector<InboundFile> files;
  for (auto& [sent, clash, path] : found) files.push_back({std::move(path), std::move(sent)});
  return files;
}

std::vector<std::string> NewInsecureArrivals(const fs::path& insecure_inbound,
                                             const FileNameCheck& is_league_name,
                                             const fs::path& memory) {
  const std::vector<std::string> present = LeagueNamesIn(insecure_inbound, is_league_name);
  std::set<std::string> reported;
  // Without a memory file nothing has been reported, so every present name is fresh.
  if (const std::optional<std::string> remembered = ReadWholeFile(memory)) {
    size_t start = 0;
    while (start < remembered->size()) {
      // min turns npos into the end, so a last line without LF is still read. A trailing LF ends
      // the loop with no empty entry.
      const size_t end = std::min(remembered->find('\n', start), remembered->size());
      reported.insert(remembered->substr(start, end - start));
      start = end + 1;
    }
  }
  std::vector<std::string> fresh;
  std::string kept;
  for (const std::string& name : present) {
    if (!reported.contains(name)) fresh.push_back(name);
    // Only present names are kept, so names gone from the folder drop out of memory.
    kept += name + "\n";
  }
  // When nothing is fresh, every present name is remembered, so a size difference means some
  // remembered names have gone. The file is rewritten only when something changed.
  if (!fresh.empty() || reported.size() != present.size()) ReplaceFile(memory, kept);
  return fresh;
}

}  // namespace zandrel
