#pragma once

#include <filesystem>
#include <vector>

#include "door/records/player_record.h"
#include "door/session/ending.h"
#include "platform/files.h"

namespace zandrel {

struct Session;

inline constexpr char kPlayerFileName[] = "Zandrel.dat";
inline constexpr char kWinnersFileName[] = "rulkwin.dat";
// Every node that shares the directory takes this lock before it reads the standings to
// rewrite them, so that no node's update is lost to another's.
inline constexpr char kStandingsLockName[] = "Zandrel.lck";

// A file of the standings in the door's directory, found without regard to case.
std::filesystem::path StandingsPath(const Session& session, const char* name);

// Held while the standings are read to be rewritten. The lock file lies beside the player
// file that a link in the door's directory may lead to, so that every node sharing that file
// shares the lock.
class StandingsLock {
 public:
  // Opens the lock file; the lock is not taken yet.
  explicit StandingsLock(const Session& session);

  // Waits for the lock. Ending::kNone: it is held, and temporary files that ended writers left
  // beside the standings are removed. kCallerGone or kStopRequested: the wait was given up
  // (the caller hung up meanwhile, or the program was asked to stop); the records' work is not
  // done and the visit ends the call. A wait longer than the door's bound throws FileError.
  [[nodiscard]] Ending Take(Session& session);

 private:
  std::filesystem::path lock_path_;
  FileLock lock_;
};

// Finds out before the visit begins whether the door can replace the player file.
void CheckPlayerFileReplaceable(const Session& session);

// Every record of the player file; FileError when it cannot be read or does not hold whole
// records.
std::vector<PlayerRecord> ReadPlayerFile(const std::filesystem::path& path);

// Replaces the player file whole: a reader or a crash sees the old file or the new one.
void WritePlayerFile(const std::filesystem::path& path, const std::vector<PlayerRecord>& records);

}  // namespace zandrel
