/*
 * Scores one ball at a time on a score sheet. ScoreOf works on a copy of the sheet and returns it
 * with a list of the cells that changed. ScoreBall then adopts that copy, adds the ball's hits to
 * the rack, paints only the changed cells and shows the strike or spare counter. Frames 11 and 12
 * hold bonus balls and never get a total of their own. RedrawScoreSheet repaints every scored mark
 * and written total from the sheet alone.
 */
#include "door/game/scoring.h"

#include <algorithm>
#include <string>

#include "door/game/game_state.h"
#include "door/game/throw.h"
#include "door/session/player_panel.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kMarkRow = 3, kTotalRow = 5;
constexpr int kMarkColor = 11, kTotalColor = 15, kGrey = 7;
constexpr int kLastFrame = 12;

// Frames are 4 columns apart. For frame 3, the first cell is at 33, the second at 35 and the total
// at 34, or 33 for a total of 100 or more.
int FirstCellColumn(int frame) { return 25 + 4 * (frame - 1); }
int SecondCellColumn(int frame) { return 27 + 4 * (frame - 1); }
// A total of three digits starts one column further left.
int TotalColumn(int frame, int total) { return 26 + 4 * (frame - 1) - (total >= 100 ? 1 : 0); }

// Frames before frame 1 read as open frames with a total of 0.
bool Strike(const ScoreSheet& sheet, int frame) { return frame >= 1 && sheet.strike[frame]; }
bool Spare(const ScoreSheet& sheet, int frame) { return frame >= 1 && sheet.spare[frame]; }
int Total(const ScoreSheet& sheet, int frame) {
  return frame >= 1 ? sheet.running_total[frame] : 0;
}

// Index 0 is skipped, so only pins 1-10 are counted.
int CountSet(const std::array<uint8_t, 11>& flags) {
  return static_cast<int>(
      std::count_if(flags.begin() + 1, flags.end(), [](uint8_t f) { return f != 0; }));
}

// No pins are shown as "-".
std::string PinsMark(int pins) { return pins == 0 ? "-" : std::to_string(pins); }

// A strike's "X" goes in the second cell. A second ball shows "/" for a spare, or else the pins it
// added. For example, a first ball of 7 and a frame of 9 shows "2".
void WriteMark(Session& session, const ScoreSheet& sheet, int frame, int ball) {
  if (ball == 1 && !sheet.strike[frame]) {
    SendAt(session, kMarkColor, kGrey, kMarkRow, FirstCellColumn(frame),
           PinsMark(sheet.first_ball[frame]));
    return;
  }
  SetColorAt(session, kMarkColor, kGrey, kMarkRow, SecondCellColumn(frame));
  if (ball == 1) {
    SendText(session, "X");
  } else {
    SendText(session, sheet.spare[frame]
                          ? "/"
                          : PinsMark(sheet.frame_pins[frame] - sheet.first_ball[frame]));
  }
}

void WriteTotal(Session& session, const ScoreSheet& sheet, int frame) {
  const int total = sheet.running_total[frame];
  SendAt(session, kTotalColor, kGrey, kTotalRow, TotalColumn(frame, total), std::to_string(total));
}

void Paint(Session& session, const ScoreSheet& sheet, const SheetCell& cell) {
  if (cell.kind == SheetCell::Kind::kMark) {
    WriteMark(session, sheet, cell.frame, cell.ball);
  } else {
    WriteTotal(session, sheet, cell.frame);
  }
}

// Setting `total_written` lets RedrawScoreSheet repaint this total later.
void SetTotal(ScoredBall& scored, int frame, int total) {
  scored.sheet.running_total[frame] = total;
  scored.sheet.total_written[frame] = 1;
  scored.changed.push_back({SheetCell::Kind::kTotal, frame});
}

void ScoreFirstBall(ScoredBall& scored, const std::array<uint8_t, 11>& hits, int f) {
  ScoreSheet& s = scored.sheet;
  // A first ball starts on a full rack, so the pins hit are the pins scored.
  s.first_ball[f] = CountSet(hits);
  s.strike[f] = s.first_ball[f] == 10;
  s.spare[f] = 0;
  s.balls_scored[f] = 1;
  scored.changed.push_back({SheetCell::Kind::kMark, f, 1});

  // A strike waits for two more balls, a spare for one.
  if (Strike(s, f - 2) && Strike(s, f - 1))
    SetTotal(scored, f - 2, Total(s, f - 3) + 20 + s.first_ball[f]);
  if (Spare(s, f - 1)) SetTotal(scored, f - 1, Total(s, f - 2) + 10 + s.first_ball[f]);
  // The game ends on frame 11's first ball when frame 10 was a spare, and on any ball of frame 12.
  scored.game_over = (f == 11 && s.spare[10]) || f == 12;
  scored.strike = s.strike[f];
}

// `rack` is a copy, so KnockDown here adds this ball's hits without touching the game's rack.
// `frame_pins` then counts all pins down after both balls: 7 then 2 more gives 9.
void ScoreSecondBall(ScoredBall& scored, PinRack rack, const std::array<uint8_t, 11>& hits, int f) {
  ScoreSheet& s = scored.sheet;
  rack.KnockDown(hits);
  s.frame_pins[f] = CountSet(rack.down);
  s.spare[f] = s.frame_pins[f] == 10;
  s.balls_scored[f] = 2;
  scored.changed.push_back({SheetCell::Kind::kMark, f, 2});

  if (Strike(s, f - 2) && Strike(s, f - 1))
    SetTotal(scored, f - 2, Total(s, f - 3) + 20 + s.first_ball[f]);
  // A strike in f-1 is closed by both balls of this frame, at 10 plus `frame_pins[f]`.
  if (Strike(s, f - 1)) SetTotal(scored, f - 1, Total(s, f - 2) + 10 + s.frame_pins[f]);
  // An open frame gets its total now, and a spare waits for the next first ball. Frames 11 and 12
  // get no total.
  if (!s.spare[f] && f <= 10) SetTotal(scored, f, Total(s, f - 1) + s.frame_pins[f]);
  // The game ends after frame 10's second ball if frame 10 is open, and after any second ball in
  // frame 11.
  scored.game_over = f == 11 || (f == 10 && !s.spare[10]);
  scored.spare = s.spare[f];
}

}  // namespace

ScoredBall ScoreOf(const ScoreSheet& sheet, const PinRack& rack,
                   const std::array<uint8_t, 11>& hits, int frame, int ball) {
  ScoredBall scored;
  scored.sheet = sheet;
  if (ball == 1) {
    ScoreFirstBall(scored, hits, frame);
  } else {
    ScoreSecondBall(scored, rack, hits, frame);
  }
  return scored;
}

void ScoreBall(Session& session, GameState& game, const Throw& thrown) {
  const ScoredBall scored =
      ScoreOf(game.sheet, game.rack, thrown.hits, game.frame_no, game.ball_no);
  // ScoreOf has already seen the rack as it was before this ball. Only now are the hits added to
  // the game's rack.
  game.rack.KnockDown(thrown.hits);
  game.sheet = scored.sheet;
  for (const SheetCell& cell : scored.changed) Paint(session, game.sheet, cell);
  if (scored.game_over) game.game_over = true;
  if (scored.strike) ShowStrikeCount(session, ++game.strikes);
  if (scored.spare) ShowSpareCount(session, ++game.spares);
}

void RedrawScoreSheet(Session& session, GameState& game) {
  const ScoreSheet& sheet = game.sheet;
  // Frames are repainted in order until the first frame with no ball scored.
  for (int frame = 1; frame <= kLastFrame && sheet.balls_scored[frame] > 0; ++frame) {
    for (int ball = 1; ball <= sheet.balls_scored[frame]; ++ball) {
      WriteMark(session, sheet, frame, ball);
    }
    if (sheet.total_written[frame]) WriteTotal(session, sheet, frame);
  }
}

// Returns the latest non-zero running total at or before the current frame, capped at frame 12. A
// total of 0 is passed over like an unwritten one, and a sheet with no total gives 0.
int ScoreSoFar(const GameState& game) {
  const ScoreSheet& sheet = game.sheet;
  for (int frame = std::min(game.frame_no, kLastFrame); frame >= 1; --frame) {
    if (sheet.running_total[frame] != 0) return sheet.running_total[frame];
  }
  return 0;
}

}  // namespace zandrel
