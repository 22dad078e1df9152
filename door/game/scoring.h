#pragma once

namespace zandrel {

struct Door;

// Scores the ball just rolled: sheet, marks and totals on screen, strike and spare counters.
void ScoreBall(Door& door);
// Repaints every mark and total written so far in this game over a freshly sent sheet.
void RedrawScoreSheet(Door& door);
// The running total of the latest frame that has one; 0 when none has.
int ScoreSoFar(const Door& door);

}  // namespace zandrel
