#pragma once

#include <vector>

#include "door/game/game_state.h"

namespace zandrel {

struct Session;

// A cell of the score sheet that a ball changed: the mark of a frame's ball, or its total.
struct SheetCell {
  enum class Kind { kMark, kTotal };
  Kind kind;
  int frame;
  int ball = 0;  // the ball of a mark, 1 or 2
};

// What one ball does to the sheet.
struct ScoredBall {
  ScoreSheet sheet;
  // The cells to repaint, in the order they are painted.
  std::vector<SheetCell> changed;
  bool game_over = false;
  bool strike = false;
  bool spare = false;
};

// Scores ball `ball` (1 or 2) of frame `frame`, with the rack as it left the pins: the first
// ball counts the hit flags, the second the pins down. Frames 11 and 12 are the tenth frame's
// bonus balls.
ScoredBall ScoreOf(const ScoreSheet& sheet, const PinRack& rack, int frame, int ball);

// Scores the ball just rolled: the sheet, the marks and totals on screen, the strike and spare
// counters.
void ScoreBall(Session& session, GameState& game);
// Repaints every mark and total written so far in this game over a freshly sent sheet.
void RedrawScoreSheet(Session& session, GameState& game);
// The running total of the latest frame that has one; 0 when none has.
int ScoreSoFar(const GameState& game);

}  // namespace zandrel
