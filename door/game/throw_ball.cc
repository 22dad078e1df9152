#include "door/game/throw_ball.h"

#include "door/game/ball_roll.h"
#include "door/game/lane.h"
#include "door/game/pin_action.h"
#include "door/game/throw_input.h"

namespace zandrel {

BallOutcome ThrowBall(Session& session, GameState& game) {
  const ThrowChoice release = TakeThrow(session, game);
  if (release == ThrowChoice::kQuit) return BallOutcome::kCallerQuit;
  RunCurveBar(session, game, release);
  RollBall(session, game);
  PinAction(session, game);
  ShowFallingPins(session, game);
  return BallOutcome::kRolled;
}

}  // namespace zandrel
