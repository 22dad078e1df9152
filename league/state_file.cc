/*
 * Reads and writes a node's league state file. Reading is bounded by kLargestState: a missing file
 * yields nullopt, while an unreadable or unparsable one throws FileError. Writing hands the
 * formatted state whole to ReplaceFile.
 */
#include "league/state_file.h"

#include "platform/files.h"
#include "platform/guarded_files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

std::optional<LeagueState> ReadStateFile(const std::filesystem::path& path) {
  const BoundedRead read = ReadFileAtMost(path, kLargestState);
  switch (read.outcome) {
    case BoundedRead::Outcome::kMissing:
      return std::nullopt;
    case BoundedRead::Outcome::kRead:
      break;
    default:
      // Every other outcome, including a file larger than kLargestState, is an error rather than
      // an absent league.
      throw FileError(path.string(), "cannot be read as a league state");
  }
  std::optional<LeagueState> state = ParseLeagueState(read.bytes);
  if (!state) throw FileError(path.string(), "is damaged: not a league state");
  return state;
}

void WriteStateFile(const std::filesystem::path& path, const LeagueState& state) {
  ReplaceFile(path, FormatLeagueState(state));
}

}  // namespace zandrel::league
