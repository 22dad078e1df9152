#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "league/admission.h"
#include "league/league_paths.h"

namespace zandrel::league {

// A file of the league's own naming: a packet (.zlp), a league file (.zlf) or a close record
// (.zlc). Other files in an inbox are another program's and are left alone.
bool IsLeagueFileName(std::string_view name);

// The league's files in a folder, in name order.
std::vector<std::filesystem::path> LeagueFilesIn(const std::filesystem::path& folder);

// A file that does not end in its signature and was written to in the last kSettleSeconds is
// taken to be still arriving and left for the next run; an older one is refused as truncated.
inline constexpr int64_t kSettleSeconds = 120;

struct TossedFile {
  enum class Outcome { kTaken, kRefused, kLeftForLater, kAlreadyHeld };
  std::filesystem::path file;  // where it was in the inbox
  Outcome outcome = Outcome::kRefused;
  Admission admission;
  std::string bytes;  // a taken file's bytes (it is removed from the inbox), for forwarding
};

struct TossReport {
  std::vector<TossedFile> files;
  size_t Count(TossedFile::Outcome outcome) const;
  // "tossed 3 files: 1 taken, 1 refused, 0 left for the next run", and ", 1 already held"
  // when a file was; with its line end.
  std::string Summary() const;
};

// Tosses the files, each checked by Admit before anything of it is believed (see admission.h):
// under the LeagueLock the state is read once, every file applied or refused, then the state,
// the league file held (when a newer one was taken) and the bulletins written whole, once.
// A taken file is removed, and so is one held already (a packet, league file or close record
// taken before, as the hub's daily re-send brings it), quietly; a refused one is moved to
// league/bad/ with one log line naming it and the check it failed. The same files tossed again,
// or in any order, leave the same state and bulletins byte for byte. FileError when the board
// has joined no league.
TossReport TossFiles(const LeaguePaths& paths, const std::vector<std::filesystem::path>& files,
                     int64_t now, std::ostream& err);

}  // namespace zandrel::league
