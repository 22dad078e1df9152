#pragma once

namespace zandrel {

struct GameState;
struct Session;

// What became of a ball: rolled, or the caller quit the game instead of throwing it.
enum class BallOutcome { kRolled, kCallerQuit };

// One ball: placement and release, curve bar, roll, pin action, falling pins. Returns with the
// hit flags of this ball set; the caller prepares the rack before and scores after. A caller
// who confirms quitting leaves the ball unrolled and the screen as the question left it.
BallOutcome ThrowBall(Session& session, GameState& game);

}  // namespace zandrel
