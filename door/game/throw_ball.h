#pragma once

#include "door/game/throw.h"
#include "door/session/ending.h"

namespace zandrel {

struct GameState;
struct Session;

// A ball thrown (Ending::kNone) with every stage of its throw filled in, or why it was not.
struct ThrowResult {
  Ending ending = Ending::kNone;
  Throw thrown{};
};

// One ball: placement and release, curve bar, roll, pin action, falling pins. Returns the throw,
// the pins it knocked among it, and leaves the rack as the ball found it: the caller prepares the
// rack before and scores after. A caller who confirms quitting (kCallerQuit), or a call that
// ends while the ball is placed, leaves the ball unrolled and the screen as it was.
ThrowResult ThrowBall(Session& session, GameState& game);

}  // namespace zandrel
