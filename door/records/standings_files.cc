#include "door/records/standings_files.h"

#include <cerrno>

#include "door/door.h"
#include "platform/program_exit.h"

namespace zandrel {

std::filesystem::path StandingsPath(const Door& door, const char* name) {
  return ResolveNoCase(door.os.directory, name);
}

StandingsLock::StandingsLock(const Door& door) : lock_(StandingsPath(door, kStandingsLockName)) {}

std::vector<PlayerRecord> ReadPlayerFile(const std::filesystem::path& path) {
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) throw FileError(path.string(), ENOENT);
  errno = 0;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) throw FileError(path.string(), errno != 0 ? errno : EIO);
  std::optional<std::vector<PlayerRecord>> records = ParsePlayerRecords(*bytes);
  if (!records) {
    throw FileError(path.string(),
                    "not a player file: its length is not a whole number of "
                    "87-byte records");
  }
  return std::move(*records);
}

void WritePlayerFile(const std::filesystem::path& path, const std::vector<PlayerRecord>& records) {
  ReplaceFile(path, SerializePlayerRecords(records));
}

}  // namespace zandrel
