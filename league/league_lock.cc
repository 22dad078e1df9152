#include "league/league_lock.h"

#include "platform/clock.h"
#include "platform/program_exit.h"

namespace zandrel::league {

LeagueLock::LeagueLock(const LeaguePaths& paths) : lock_(paths.lock) {
  SystemClock clock;
  if (!lock_.Take(clock, kWaitMs, [] {})) {
    throw FileError(paths.lock.string(), "held by another program for 30 s");
  }
  RemoveLeftoverTemporaries(paths.state);
}

}  // namespace zandrel::league
