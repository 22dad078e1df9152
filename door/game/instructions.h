#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct Session;

// The three pages of instructions in the title box, each closed with Enter, then the box made
// ready for the practice throws with its counter at 4. Returns why the call ends when it ends
// on a page.
Ending ShowInstructions(Session& session);

// Waits for Enter on an instruction page: no session clock, no inactivity limit, no chat.
Ending WaitForEnter(Session& session);

}  // namespace zandrel
