#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct GameState;
struct Session;

// One ball: placement and release, curve bar, roll, pin action, falling pins. Returns with the
// hit flags of this ball set (Ending::kNone); the caller prepares the rack before and scores
// after. A caller who confirms quitting (kCallerQuit), or a call that ends while the ball is
// placed, leaves the ball unrolled and the screen as it was.
Ending ThrowBall(Session& session, GameState& game);

}  // namespace zandrel
