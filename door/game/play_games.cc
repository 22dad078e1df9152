/*
 * Runs the games of one visit. Each game resets the per-game state and counters, then bowls frames
 * until the scoring sets `game_over`. It then shows and records the final score and asks whether
 * to play again. The injected thrower leaves each ball's knocked pins in `rack.hit`. The second
 * ball relies on the first ball's hit flags, which RollSecondBall turns into down flags before
 * throwing. ScoreAndRemark follows every ball, and the caller's keys are discarded after each one.
 */
#include "door/game/play_games.h"

#include <string>

#include "door/game/commentary.h"
#include "door/game/lane.h"
#include "door/game/message_box.h"
#include "door/game/scoring.h"
#include "door/game/throw_ball.h"
#include "door/records/player_file.h"
#include "door/session/door.h"
#include "door/session/key_input.h"
#include "door/session/player_panel.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kPauseWithoutCommentMs = 500;
constexpr int kWhite = 15, kYellow = 14, kDarkGrey = 8, kGrey = 7;

void StartOfGame(Door& door) {
  GameState& game = door.game;
  door.session.strike_count = 0;
  door.session.spare_count = 0;
  // Counted as soon as it starts, so that a game the caller abandons counts too.
  ++door.records.games_this_month;
  // The game is taken from `games_left` here. WantsAnother ends the visit once fewer than one is
  // left.
  --game.games_left;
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

void RollFirstBall(Door& door, const BallThrower& throw_ball) {
  GameState& game = door.game;
  // A first ball always starts with all ten pins standing and no hit flags left over.
  game.rack.Clear();
  game.left_gutter = game.right_gutter = false;
  game.ball_no = 1;
  throw_ball(door);
  ScoreAndRemark(door);
}

void RollSecondBall(Door& door, const BallThrower& throw_ball) {
  GameState& game = door.game;
  PinRack& rack = game.rack;
  // The first ball's hits become the down flags, and the hit flags are cleared so they hold only
  // this ball's hits. After the throw the hits are merged back, so `down` shows every pin that
  // fell in the frame.
  rack.down = rack.hit;
  rack.hit.fill(0);
  game.left_gutter = game.right_gutter = false;
  throw_ball(door);
  for (int pin = 1; pin <= 10; ++pin) {
    if (rack.hit[pin]) rack.down[pin] = 1;
  }
  ScoreAndRemark(door);
}

// Frames until the scoring ends the game; the frame of its last ball stays the current frame.
void BowlFrames(Door& door, const BallThrower& throw_ball) {
  GameState& game = door.game;
  for (;;) {
    RollFirstBall(door, throw_ball);
    // `ball_no` is set to 2 only after the first ball is scored. On a strike it stays 2, but
    // RollFirstBall resets it to 1 for the next frame.
    game.ball_no = 2;
    ClearLaneMarks(door);
    if (game.game_over) return;
    // A strike skips the second ball. The loop has no frame limit of its own, so balls past frame
    // 10 continue until the scoring sets `game_over`.
    if (game.sheet.strike[game.frame_no]) {
      DrawFullRack(door);
      ++game.frame_no;
      continue;
    }
    RollSecondBall(door, throw_ball);
    DrawFullRack(door);
    ClearLaneMarks(door);
    if (game.game_over) return;
    ++game.frame_no;
  }
}

void ShowFinalScore(Door& door) {
  const std::string& score = door.game.score_text;
  SetColorAt(door, kWhite, kGrey, 5, 74);
  SendText(door, score);
  RecordGame(door);
  SetColorAt(door, kWhite, kGrey, 8, 50);
  SendText(door, score + " points " + std::string(kCsi) + "0;1;33;47m" + door.caller.first_name);
  SetColorAt(door, kWhite, kGrey, 9, 50);
  SendText(door, "Your average is: [" + std::string(kCsi) + "0;30;47m" + door.records.average_text +
                     std::string(kCsi) + "0;1;37;47m]");
  SetColorAt(door, kDarkGrey, kGrey, 10, 50);
  SendText(door, "    Press [Enter]    ");
  GetKeyOneOf(door, "\r");
}

// True when games are left and the caller wants another.
bool WantsAnother(Door& door) {
  if (door.game.games_left < 1) return false;
  SetColorAt(door, kWhite, kGrey, 8, 50);
  SendText(door, "You have ");
  SetColorAt(door, kYellow, kGrey, 8, 59);
  SendText(door, std::to_string(door.game.games_left));
  SetColorAt(door, kWhite, kGrey, 8, 60);
  SendText(door, " game(s) Left.    ");
  SetColorAt(door, kWhite, kGrey, 9, 50);
  SendText(door, "  Play Another [Y/n]?     ");
  SetColorAt(door, kWhite, kGrey, 10, 50);
  SendText(door, std::string(25, ' '));
  GetKeyOneOf(door, "YN\r");
  // Both "Y" and Enter mean another game. Only "N" declines.
  return door.session.last_key != "N";
}

void ReadyNextGame(Door& door) {
  ClearLaneMarks(door);
  DrawFullRack(door);
  SendArt(door, ScoreSheetStripArt());
  BlankMessageBox(door);
  ReloadPlayer(door);
  door.session.strike_count = 0;
  door.session.spare_count = 0;
  // The first game of a new caller has created the record that the next one updates.
  door.records.known_player = true;
  DrawPlayerPanel(door);
}

}  // namespace

// The caller's own throws come from ThrowBall.
void PlayGames(Door& door) { PlayGames(door, ThrowBall); }

void PlayGames(Door& door, const BallThrower& throw_ball) {
  for (;;) {
    StartOfGame(door);
    BowlFrames(door, throw_ball);
    // The final score is the running total of frame 10.
    door.game.score_text = std::to_string(door.game.sheet.running_total[10]);
    ShowFinalScore(door);
    if (!WantsAnother(door)) return;
    ReadyNextGame(door);
  }
}

}  // namespace zandrel
