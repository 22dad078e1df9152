#pragma once

#include <vector>

#include "door/game/lane.h"

namespace zandrel {

struct GameState;
struct Session;

// The cells a released ball passes on the lane, and where it leaves the lane for a gutter.
struct RollPath {
  std::vector<Cell> lane;  // in order, from row 21 up; the start cell (22, release) not included
  // A right curve makes one straight step between drift and hook: the index in `lane` of the
  // hook's first cell, or -1 when the path has no such step on the lane.
  int right_hook_start = -1;
  int gutter_column = 0;  // 2 or 20 when the ball rolls into a gutter after its last lane cell
};

// The path from a release column 3-19 with a curve stop 26-42 and the curve's drift and hook
// rows (ignored for the straight stop 34).
RollPath PlanRoll(int release_column, int curve_stop, int drift_row, int hook_row);

// Animates the released ball from its start cell up the lane, or into a gutter, pausing the
// animation delay after every picture; sets the gutter flag of a gutter roll.
void RollBall(Session& session, GameState& game);

}  // namespace zandrel
