#include "league/league_lock.h"

#include "platform/clock.h"
#include "platform/program_exit.h"

namespace zandrel::league {

LeagueLock::LeagueLock(const LeaguePaths& paths) : lock_(paths.lock) {
  SystemClock clock;
  const FileLock::Wait wait = lock_.Take(clock, kWaitMs, [] { return true; });
  // A signal to end, or a hang-up, ends the tool in order while it waits.
  if (wait == FileLock::Wait::kStopped) EndProgram(0);
  if (wait == FileLock::Wait::kTimedOut) {
    throw FileError(paths.lock.string(), "held by another program for 30 s");
  }
  RemoveLeftoverTemporaries(paths.state);
}

}  // namespace zandrel::league
