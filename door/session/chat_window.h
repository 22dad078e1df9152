#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct Session;

// The sysop's chat with the caller in a window over the lower right of the lane screen;
// returns when the sysop presses Alt-X (Ending::kNone), or when the caller is gone or the
// program was asked to stop.
Ending ChatWindow(Session& session);

}  // namespace zandrel
