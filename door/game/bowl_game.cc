#include "door/game/bowl_game.h"

#include "door/door.h"
#include "door/game/commentary.h"
#include "door/game/lane.h"
#include "door/game/scoring.h"

namespace zandrel {

namespace {

constexpr int kPauseWithoutCommentMs = 500;

void StartOfGame(Door& door) {
  GameState& game = door.game;
  door.session.strike_count = 0;
  door.session.spare_count = 0;
  game.sheet = ScoreSheet{};
  game.game_over = false;
  door.session.practice_mode = false;
  game.split_flag = false;
  game.tough_split_flag = false;
  door.session.game_screen_active = true;
  game.frame_no = 1;
}

void ScoreAndRemark(Door& door) {
  ScoreBall(door);
  // Keys typed while the ball rolled must not place the next one.
  door.os.serial.ClearRxBuffer();
  if (door.session.comments_on) {
    ShowComment(door);
  } else {
    door.os.clock.Delay(kPauseWithoutCommentMs);
  }
}

BallOutcome RollFirstBall(Door& door, const BallThrower& throw_ball) {
  GameState& game = door.game;
  game.rack.Clear();
  game.left_gutter = game.right_gutter = false;
  game.ball_no = 1;
  if (throw_ball(door) == BallOutcome::kCallerQuit) return BallOutcome::kCallerQuit;
  ScoreAndRemark(door);
  return BallOutcome::kRolled;
}

BallOutcome RollSecondBall(Door& door, const BallThrower& throw_ball) {
  GameState& game = door.game;
  PinRack& rack = game.rack;
  rack.down = rack.hit;
  rack.hit.fill(0);
  game.left_gutter = game.right_gutter = false;
  if (throw_ball(door) == BallOutcome::kCallerQuit) return BallOutcome::kCallerQuit;
  for (int pin = 1; pin <= 10; ++pin) {
    if (rack.hit[pin]) rack.down[pin] = 1;
  }
  ScoreAndRemark(door);
  return BallOutcome::kRolled;
}

}  // namespace

GameEnd BowlGame(Door& door, const BallThrower& throw_ball) {
  StartOfGame(door);
  GameState& game = door.game;
  for (;;) {
    if (RollFirstBall(door, throw_ball) == BallOutcome::kCallerQuit) return GameEnd::kCallerQuit;
    game.ball_no = 2;
    ClearLaneMarks(door);
    if (game.game_over) return GameEnd::kFinished;
    if (game.sheet.strike[game.frame_no]) {
      DrawFullRack(door);
      ++game.frame_no;
      continue;
    }
    if (RollSecondBall(door, throw_ball) == BallOutcome::kCallerQuit) return GameEnd::kCallerQuit;
    DrawFullRack(door);
    ClearLaneMarks(door);
    if (game.game_over) return GameEnd::kFinished;
    ++game.frame_no;
  }
}

}  // namespace zandrel
