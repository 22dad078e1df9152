#include "door/game/scoring.h"

#include <algorithm>
#include <string>

#include "door/session/door.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kMarkRow = 3, kTotalRow = 5;
constexpr int kMarkColour = 11, kTotalColour = 15, kCounterColour = 0, kGrey = 7;
constexpr int kStrikeCountRow = 20, kSpareCountRow = 21, kCounterColumn = 70;
constexpr int kLastFrame = 12;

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

int CountSet(const std::array<uint8_t, 11>& flags) {
  return static_cast<int>(
      std::count_if(flags.begin() + 1, flags.end(), [](uint8_t f) { return f != 0; }));
}

std::string PinsMark(int pins) { return pins == 0 ? "-" : std::to_string(pins); }

void WriteMark(Door& door, int frame, int ball) {
  const ScoreSheet& sheet = door.game.sheet;
  if (ball == 1 && !sheet.strike[frame]) {
    SetColorAt(door, kMarkColour, kGrey, kMarkRow, FirstCellColumn(frame));
    SendText(door, PinsMark(sheet.first_ball[frame]));
    return;
  }
  SetColorAt(door, kMarkColour, kGrey, kMarkRow, SecondCellColumn(frame));
  if (ball == 1) {
    SendText(door, "X");
  } else {
    SendText(door, sheet.spare[frame]
                       ? "/"
                       : PinsMark(sheet.frame_pins[frame] - sheet.first_ball[frame]));
  }
}

void WriteTotal(Door& door, int frame) {
  const int total = door.game.sheet.running_total[frame];
  SetColorAt(door, kTotalColour, kGrey, kTotalRow, TotalColumn(frame, total));
  SendText(door, std::to_string(total));
}

void SetTotal(Door& door, int frame, int total) {
  door.game.sheet.running_total[frame] = total;
  door.game.sheet.total_written[frame] = 1;
  WriteTotal(door, frame);
}

void ShowCounter(Door& door, int row, int count) {
  SetColorAt(door, kCounterColour, kGrey, row, kCounterColumn);
  SendText(door, std::to_string(count));
}

void ScoreFirstBall(Door& door, int f) {
  ScoreSheet& s = door.game.sheet;
  s.first_ball[f] = CountSet(door.game.rack.hit);
  s.strike[f] = s.first_ball[f] == 10;
  s.spare[f] = 0;
  s.balls_scored[f] = 1;
  WriteMark(door, f, 1);

  // A strike waits for two more balls, a spare for one.
  if (Strike(s, f - 2) && Strike(s, f - 1))
    SetTotal(door, f - 2, Total(s, f - 3) + 20 + s.first_ball[f]);
  if (Spare(s, f - 1)) SetTotal(door, f - 1, Total(s, f - 2) + 10 + s.first_ball[f]);
  if ((f == 11 && s.spare[10]) || f == 12) door.game.game_over = true;

  if (s.strike[f]) ShowCounter(door, kStrikeCountRow, ++door.session.strike_count);
}

void ScoreSecondBall(Door& door, int f) {
  ScoreSheet& s = door.game.sheet;
  s.frame_pins[f] = CountSet(door.game.rack.down);
  s.spare[f] = s.frame_pins[f] == 10;
  s.balls_scored[f] = 2;
  WriteMark(door, f, 2);

  if (Strike(s, f - 2) && Strike(s, f - 1))
    SetTotal(door, f - 2, Total(s, f - 3) + 20 + s.first_ball[f]);
  if (Strike(s, f - 1)) SetTotal(door, f - 1, Total(s, f - 2) + 10 + s.frame_pins[f]);
  if (!s.spare[f] && f <= 10) SetTotal(door, f, Total(s, f - 1) + s.frame_pins[f]);
  if (f == 11 || (f == 10 && !s.spare[10])) door.game.game_over = true;

  if (s.spare[f]) ShowCounter(door, kSpareCountRow, ++door.session.spare_count);
}

}  // namespace

void ScoreBall(Door& door) {
  if (door.game.ball_no == 1) {
    ScoreFirstBall(door, door.game.frame_no);
  } else {
    ScoreSecondBall(door, door.game.frame_no);
  }
}

void RedrawScoreSheet(Door& door) {
  const ScoreSheet& sheet = door.game.sheet;
  for (int frame = 1; frame <= kLastFrame && sheet.balls_scored[frame] > 0; ++frame) {
    for (int ball = 1; ball <= sheet.balls_scored[frame]; ++ball) WriteMark(door, frame, ball);
    if (sheet.total_written[frame]) WriteTotal(door, frame);
  }
}

int ScoreSoFar(const Door& door) {
  const ScoreSheet& sheet = door.game.sheet;
  for (int frame = std::min(door.game.frame_no, kLastFrame); frame >= 1; --frame) {
    if (sheet.running_total[frame] != 0) return sheet.running_total[frame];
  }
  return 0;
}

}  // namespace zandrel
