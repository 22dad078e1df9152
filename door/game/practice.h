#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct GameState;
struct Session;

// The main menu's "I": the instruction pages, four practice throws that count nothing, and the
// menu panel put back; or why the call ends, as soon as a wait finds it.
Ending RunInstructionsAndPractice(Session& session, GameState& game);

}  // namespace zandrel
