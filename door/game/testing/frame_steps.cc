/*
 * Plays the frame loop's part around one ball for tests that score balls without throwing them.
 * PrepareRack and NextBall read and update the rack, ball number and frame number in the shared
 * GameState. Knock and KnockStanding only build a Throw whose hits mark the chosen pins.
 */
#include "door/game/testing/frame_steps.h"

#include "door/game/game_state.h"

namespace zandrel {

// A second ball finds the rack as scoring the first left it.
void PrepareRack(GameState& game) {
  if (game.ball_no == 1) game.rack.Clear();
}

Throw Knock(const std::vector<int>& pins) {
  Throw thrown;
  // Each pin number must lie in 1..10 because hits has 11 slots and slot 0 is unused; a pin listed
  // twice is still marked once.
  for (int pin : pins) thrown.hits[pin] = 1;
  return thrown;
}

Throw KnockStanding(const GameState& game, int count) {
  std::vector<int> pins;
  // The loop stops as soon as `count` pins are gathered, so a count above the number standing
  // knocks every standing pin and a count of 0 or less knocks none. For example, with pins 1 to 3
  // down, a count of 2 gives pins 4 and 5.
  for (int pin = 1; pin <= 10 && static_cast<int>(pins.size()) < count; ++pin) {
    if (!game.rack.down[pin]) pins.push_back(pin);
  }
  return Knock(pins);
}

void NextBall(GameState& game) {
  // A first ball goes on to ball 2 of the same frame only when it neither struck nor ended the
  // game. A strike or a second ball starts the next frame at ball 1. This is how a strike in frame
  // 10 leads on to frame 11, the bonus balls.
  if (game.ball_no == 1 && !game.game_over && !game.sheet.strike[game.frame_no]) {
    game.ball_no = 2;
    return;
  }
  game.ball_no = 1;
  // The frame number stays put once the game is over, so it names the frame of the last ball (12
  // after twelve strikes).
  if (!game.game_over) ++game.frame_no;
}

}  // namespace zandrel
