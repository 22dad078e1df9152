#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct Door;

// Ends the call for `ending`, exit code 0 in every case: time up and inactivity leave their
// notice on the screen first, a quit ends at once, a stop request ends at once with the signal
// logged. A caller found gone, on the way here or by the notice, is logged as a lost call.
[[noreturn]] void EndCall(Door& door, Ending ending);

// Returns when the call goes on (Ending::kNone); ends it otherwise.
void EndCallUnlessGoingOn(Door& door, Ending ending);

// Ends the call as a lost one when a write has found the caller gone: done before the visit
// changes a file, which a write that ended the program at once would have kept it from.
void EndCallIfCallerGone(Door& door);

}  // namespace zandrel
