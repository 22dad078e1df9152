#pragma once

#include <optional>

#include "door/game/lane_geometry.h"

namespace zandrel {

enum class CurveSide { kLeft, kStraight, kRight };

// How a ball stopped off the straight mark curves: the farther the stop lies from 34, the
// earlier it drifts and hooks.
struct Curve {
  int drift_row;  // where the ball starts to drift sideways
  int hook_row;   // from where it hooks one column per row

  bool operator==(const Curve&) const = default;
};

// The rows of a curving stop column; nothing for the straight stop or a column off the bar.
std::optional<Curve> CurveAt(int curve_stop);

// Stops left of 34 curve left, stops right of it curve right.
CurveSide SideOf(int curve_stop);

}  // namespace zandrel
