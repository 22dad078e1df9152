#pragma once

#include <functional>

#include "door/game/throw_ball.h"

namespace zandrel {

struct GameState;
struct Session;

// Rolls one ball and returns its throw, the pins it knocked among it (Ending::kNone), or reports
// that the caller quit or the call ends instead.
using BallThrower = std::function<ThrowResult(Session&, GameState&)>;

// One game from a clean sheet: frames until the scoring ends it, each ball scored and remarked
// on (Ending::kNone), or until a ball reports the caller quitting or the call ending, which it
// returns at once. The frame of the last ball stays the current frame.
Ending BowlGame(Session& session, GameState& game, const BallThrower& throw_ball);

}  // namespace zandrel
