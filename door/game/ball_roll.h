#pragma once

#include <vector>

#include "door/game/lane_geometry.h"
#include "door/game/throw.h"

namespace zandrel {

struct Session;

// The cells a released ball passes on the lane, and where it leaves the lane for a gutter.
struct RollPath {
  std::vector<Cell> lane;  // in order, up from the row above the ball row; the start not included
  // A right curve makes one straight step between drift and hook: the index in `lane` of the
  // hook's first cell, or -1 when the path has no such step on the lane.
  int right_hook_start = -1;
  int gutter_column = 0;  // 2 or 20 when the ball rolls into a gutter after its last lane cell
};

// The path of a throw from its release column 3-19 with its curve stop 26-42 and curve; a throw
// with no curve, as from the straight stop 34, rolls straight.
RollPath PlanRoll(const Throw& thrown);

// Animates the released ball from its start cell up the lane, or into a gutter, pausing the
// animation delay after every picture; gives the throw the cell where the ball ended and the
// gutter it ran into.
void RollBall(Session& session, Throw& thrown);

}  // namespace zandrel
