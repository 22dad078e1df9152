#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "door/game/game_state.h"

namespace zandrel {

struct Session;
struct Throw;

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

// Scores ball `ball` (1 or 2) of frame `frame` from the rack as the ball found it and the pins
// it knocked: the first ball counts its hits, the second the pins down once it has rolled.
// Frames 11 and 12 are the tenth frame's bonus balls.
ScoredBall ScoreOf(const ScoreSheet& sheet, const PinRack& rack,
                   const std::array<uint8_t, 11>& hits, int frame, int ball);

// Scores the ball just rolled: the sheet, the marks and totals on screen, the strike and spare
// counters; then lays the pins it knocked down in the rack.
void ScoreBall(Session& session, GameState& game, const Throw& thrown);
// Repaints every mark and total written so far in this game over a freshly sent sheet.
void RedrawScoreSheet(Session& session, GameState& game);
// The running total of the latest frame that has one; 0 when none has.
int ScoreSoFar(const GameState& game);

}  // namespace zandrel
