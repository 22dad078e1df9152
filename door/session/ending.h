#pragma once

namespace zandrel {

// How a stretch of the visit that waits on the caller came out. kNone: it ran its course and
// the visit goes on. Every other value ends the call, and only the visit ends it: the caller
// quit, the caller's time is up, the caller is gone (hang-up, lost carrier), five minutes
// passed without a key, the program was asked to stop (SIGTERM, SIGINT), or this month's
// player file has no place for the caller (who has been told so).
enum class Ending {
  kNone,
  kCallerQuit,
  kTimeUp,
  kCallerGone,
  kInactive,
  kStopRequested,
  kPlayerFileFull,
};

}  // namespace zandrel
