#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct Session;

// The farewell screen; writes the two bulletins. Ending::kNone when the visit goes on to its
// end; kCallerGone or kStopRequested when the wait for the standings lock was given up.
Ending ShowFarewell(Session& session);

}  // namespace zandrel
