#pragma once

#include <functional>

#include "door/game/throw_ball.h"

namespace zandrel {

struct GameState;
struct Session;

// Rolls one ball and leaves the pins it knocked in the rack's hit flags, or reports that the
// caller quit instead.
using BallThrower = std::function<BallOutcome(Session&, GameState&)>;

// How a game ended: after its last ball, or with the caller quitting mid-frame.
enum class GameEnd { kFinished, kCallerQuit };

// One game from a clean sheet: frames until the scoring ends it, each ball scored and remarked
// on. The frame of the last ball stays the current frame.
GameEnd BowlGame(Session& session, GameState& game, const BallThrower& throw_ball);

}  // namespace zandrel
