#pragma once

#include "league/league_paths.h"
#include "platform/files.h"

namespace zandrel::league {

// Held while the league's files are read to be rewritten: two tosses, a send from the door
// and a toss from a timer never lose each other's work. A wait longer than kWaitMs throws
// FileError.
class LeagueLock {
 public:
  explicit LeagueLock(const LeaguePaths& paths);

  static constexpr int kWaitMs = 30000;

 private:
  FileLock lock_;
};

}  // namespace zandrel::league
