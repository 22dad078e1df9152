#include "door/game/bowl_game.h"

#include "door/game/commentary.h"
#include "door/game/game_state.h"
#include "door/game/lane.h"
#include "door/game/scoring.h"
#include "door/session/session.h"

namespace zandrel {

namespace {

constexpr int kPauseWithoutCommentMs = 500;

void StartOfGame(GameState& game) {
  game.strikes = 0;
  game.spares = 0;
  game.sheet = ScoreSheet{};
  game.game_over = false;
  game.practising = false;
  game.split_flag = false;
  game.tough_split_flag = false;
  game.frame_no = 1;
}

void ScoreAndRemark(Session& session, GameState& game, const Throw& thrown) {
  ScoreBall(session, game, thrown);
  // Keys typed while the ball rolled must not place the next one.
  session.os.line.ClearRxBuffer();
  if (game.comments_on) {
    ShowComment(session, game, thrown);
  } else {
    session.os.clock.Delay(kPauseWithoutCommentMs);
  }
}

// Throws at the rack as it stands, then scores the ball and remarks on it. A second ball finds
// the pins the first knocked down: scoring the first laid them down.
Ending RollBall(Session& session, GameState& game, const BallThrower& throw_ball) {
  const ThrowResult ball = throw_ball(session, game);
  if (ball.ending != Ending::kNone) return ball.ending;
  ScoreAndRemark(session, game, ball.thrown);
  return Ending::kNone;
}

Ending RollFirstBall(Session& session, GameState& game, const BallThrower& throw_ball) {
  game.rack.Clear();
  game.ball_no = 1;
  return RollBall(session, game, throw_ball);
}

}  // namespace

Ending BowlGame(Session& session, GameState& game, const BallThrower& throw_ball) {
  StartOfGame(game);
  for (;;) {
    if (const Ending ending = RollFirstBall(session, game, throw_ball); ending != Ending::kNone) {
      return ending;
    }
    game.ball_no = 2;
    ClearLaneMarks(session);
    if (game.game_over) return Ending::kNone;
    if (game.sheet.strike[game.frame_no]) {
      DrawFullRack(session);
      ++game.frame_no;
      continue;
    }
    if (const Ending ending = RollBall(session, game, throw_ball); ending != Ending::kNone) {
      return ending;
    }
    DrawFullRack(session);
    ClearLaneMarks(session);
    if (game.game_over) return Ending::kNone;
    ++game.frame_no;
  }
}

}  // namespace zandrel
