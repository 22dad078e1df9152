/*
 * Finds the standings files and guards their rewrite among nodes. StandingsPath resolves a name in
 * the session's directory without regard to case. StandingsLock places its lock beside the player
 * file that links lead to. Take waits within the door's bound while watching for a hang-up, then
 * clears leftover temporaries. ReadPlayerFile and WritePlayerFile load and replace the whole file,
 * and a rewrite holds the lock from the read through the write.
 */
#include "door/records/standings_files.h"

#include <cerrno>
#include <string>

#include "door/session/hang_up.h"
#include "door/session/session.h"
#include "platform/program_exit.h"

namespace zandrel {

std::filesystem::path StandingsPath(const Session& session, const char* name) {
  return ResolveNoCase(session.os.directory, name);
}

namespace {

std::filesystem::path LockPath(const Session& session) {
  // Links are followed so that nodes reaching one player file through different links meet at the
  // same lock file.
  const std::filesystem::path player_file = FollowLinks(StandingsPath(session, kPlayerFileName));
  return ResolveNoCase(player_file.parent_path(), kStandingsLockName);
}

}  // namespace

StandingsLock::StandingsLock(const Session& session)
    : lock_path_(LockPath(session)), lock_(lock_path_) {}

Ending StandingsLock::Take(Session& session) {
  const int bound_ms = session.os.standings_lock_wait_ms;
  const FileLock::Wait wait =
      lock_.Take(session.os.clock, bound_ms, [&session] { return !NoteIfCallerGone(session); });
  if (wait == FileLock::Wait::kTimedOut) {
    const std::string problem =
        "held by another program for " + std::to_string(bound_ms / 1000) + " s";
    throw FileError(lock_path_.string(), problem.c_str());
  }
  if (wait == FileLock::Wait::kStopped) {
    return NoteIfCallerGone(session) ? Ending::kCallerGone : Ending::kStopRequested;
  }
  // Temporaries are removed only while the lock is held, so no node sharing the lock is writing
  // one at this moment.
  for (const char* name : {kPlayerFileName, kWinnersFileName}) {
    RemoveLeftoverTemporaries(StandingsPath(session, name));
  }
  return Ending::kNone;
}

void CheckPlayerFileReplaceable(const Session& session) {
  CheckReplaceable(StandingsPath(session, kPlayerFileName));
}

std::vector<PlayerRecord> ReadPlayerFile(const std::filesystem::path& path) {
  std::error_code ignored;
  // The error_code form does not throw; a missing file is reported as ENOENT.
  if (!std::filesystem::exists(path, ignored)) throw FileError(path.string(), ENOENT);
  // Cleared first so a failed read that sets no errno is reported as EIO, not with a stale code.
  errno = 0;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) throw FileError(path.string(), errno != 0 ? errno : EIO);
  // Parsing yields nothing when the bytes do not split into whole records, and then nothing of the
  // file is used.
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
