#include "door/game/throw_ball.h"

#include "door/game/ball_roll.h"
#include "door/game/lane.h"
#include "door/game/pin_action.h"
#include "door/game/throw_input.h"

namespace zandrel {

void ThrowBall(Door& door) {
  TakeThrow(door);
  RunCurveBar(door);
  RollBall(door);
  PinAction(door);
  ShowFallingPins(door);
}

}  // namespace zandrel
