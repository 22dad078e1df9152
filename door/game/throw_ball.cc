#include "door/game/throw_ball.h"

#include "door/game/ball_roll.h"
#include "door/game/lane.h"
#include "door/game/pin_action.h"
#include "door/game/throw_input.h"

namespace zandrel {

BallOutcome ThrowBall(Door& door) {
  const ThrowChoice release = TakeThrow(door);
  if (release == ThrowChoice::kQuit) return BallOutcome::kCallerQuit;
  RunCurveBar(door, release);
  RollBall(door);
  PinAction(door);
  ShowFallingPins(door);
  return BallOutcome::kRolled;
}

}  // namespace zandrel
