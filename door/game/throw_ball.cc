/*
 * Takes one ball through its stages in order, passing the same Throw from release to the curve
 * bar, the roll, the pin action and the falling pins. An Ending from the release or from the curve
 * bar stops the sequence before the ball rolls.
 */
#include "door/game/throw_ball.h"

#include "door/game/ball_roll.h"
#include "door/game/game_state.h"
#include "door/game/lane.h"
#include "door/game/pin_action.h"
#include "door/game/throw_input.h"

namespace zandrel {

ThrowResult ThrowBall(Session& session, GameState& game) {
  Release release = TakeThrow(session, game);
  // When the release ends early, only the ending comes back and the result's Throw stays
  // default-built.
  if (release.ending != Ending::kNone) return {release.ending};
  // This is a reference into the release, so each later stage fills in the very throw that
  // TakeThrow began. It is copied into the result only at the end.
  Throw& thrown = release.thrown;
  const Ending ending = RunCurveBar(session, release.choice, thrown, ThrowKeyWatch(game));
  if (ending != Ending::kNone) return {ending};
  RollBall(session, thrown);
  // The pin action is told the ball number and the rack the ball found, which it uses to choose
  // the hits. By the Throw's own description, that choice lands in thrown.hits.
  PinAction(session, game.ball_no, game.rack, thrown);
  ShowFallingPins(session, game.rack, thrown);
  return {Ending::kNone, thrown};
}

}  // namespace zandrel
