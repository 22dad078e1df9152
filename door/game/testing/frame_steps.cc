#include "door/game/testing/frame_steps.h"

#include "door/door.h"

namespace zandrel {

void PrepareRack(Door& door) {
  GameState& game = door.game;
  if (game.ball_no == 1) {
    game.rack.Clear();
  } else {
    game.rack.down = game.rack.hit;
    game.rack.hit.fill(0);
  }
  game.left_gutter = game.right_gutter = false;
}

void Knock(Door& door, const std::vector<int>& pins) {
  PinRack& rack = door.game.rack;
  for (int pin : pins) {
    rack.hit[pin] = 1;
    if (door.game.ball_no == 2) rack.down[pin] = 1;
  }
}

void KnockStanding(Door& door, int count) {
  PinRack& rack = door.game.rack;
  for (int pin = 1, knocked = 0; pin <= 10 && knocked < count; ++pin) {
    if (rack.down[pin]) continue;
    Knock(door, {pin});
    ++knocked;
  }
}

void NextBall(Door& door) {
  GameState& game = door.game;
  if (game.ball_no == 1 && !game.game_over && !game.sheet.strike[game.frame_no]) {
    game.ball_no = 2;
    return;
  }
  game.ball_no = 1;
  if (!game.game_over) ++game.frame_no;
}

}  // namespace zandrel
