#pragma once

#include <optional>

namespace zandrel {

// The curve bar's stop columns: 26-33 curve left, 34 rolls straight, 35-42 curve right; the
// farther from 34, the earlier the ball drifts and hooks.
inline constexpr int kFirstCurveStop = 26;
inline constexpr int kStraightStop = 34;
inline constexpr int kLastCurveStop = 42;

enum class CurveSide { kLeft, kStraight, kRight };

struct Curve {
  int drift_row;  // where the ball starts to drift sideways
  int hook_row;   // from where it hooks one column per row
};

// The rows of a curving stop column; nothing for the straight stop or a column off the bar.
std::optional<Curve> CurveAt(int curve_stop);

// Stops left of 34 curve left, stops right of it curve right.
CurveSide SideOf(int curve_stop);

}  // namespace zandrel
