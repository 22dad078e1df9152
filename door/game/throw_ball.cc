#include "door/game/throw_ball.h"

#include "door/game/ball_roll.h"
#include "door/game/lane.h"
#include "door/game/pin_action.h"
#include "door/game/throw_input.h"

namespace zandrel {

Ending ThrowBall(Session& session, GameState& game) {
  const Release release = TakeThrow(session, game);
  if (release.ending != Ending::kNone) return release.ending;
  if (const Ending ending = RunCurveBar(session, game, release.choice); ending != Ending::kNone) {
    return ending;
  }
  RollBall(session, game);
  PinAction(session, game);
  ShowFallingPins(session, game);
  return Ending::kNone;
}

}  // namespace zandrel
