#include "door/game/testing/frame_steps.h"

#include "door/game/game_state.h"
#include "door/session/session.h"

namespace zandrel {

void PrepareRack(GameState& game) {
  if (game.ball_no == 1) {
    game.rack.Clear();
  } else {
    game.rack.down = game.rack.hit;
    game.rack.hit.fill(0);
  }
}

void Knock(GameState& game, const std::vector<int>& pins) {
  PinRack& rack = game.rack;
  for (int pin : pins) {
    rack.hit[pin] = 1;
    if (game.ball_no == 2) rack.down[pin] = 1;
  }
}

void KnockStanding(GameState& game, int count) {
  PinRack& rack = game.rack;
  for (int pin = 1, knocked = 0; pin <= 10 && knocked < count; ++pin) {
    if (rack.down[pin]) continue;
    Knock(game, {pin});
    ++knocked;
  }
}

void NextBall(GameState& game) {
  if (game.ball_no == 1 && !game.game_over && !game.sheet.strike[game.frame_no]) {
    game.ball_no = 2;
    return;
  }
  game.ball_no = 1;
  if (!game.game_over) ++game.frame_no;
}

}  // namespace zandrel
