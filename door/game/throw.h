#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "door/game/curve_table.h"
#include "door/game/lane_geometry.h"

namespace zandrel {

enum class Gutter { kNone, kLeft, kRight };

// One ball, filled in stage by stage as it is thrown: TakeThrow releases it, RunCurveBar curves
// it, RollBall rolls it and PinAction finds the pins it knocks down.
struct Throw {
  // Where the caller released it on the ball row.
  int release_column = kBallStartColumn;
  // Where the curve bar stopped, and the rows where the ball drifts and hooks; no curve for the
  // straight stop.
  int curve_stop = kStraightStop;
  std::optional<Curve> curve = std::nullopt;
  // The last cell the ball was drawn in, and the gutter it ran into.
  Cell end = {kBallRow, kBallStartColumn};
  Gutter gutter = Gutter::kNone;
  // The pins it knocks down, by pin number (index 0 unused), pins already down among them.
  std::array<uint8_t, 11> hits{};

  bool InGutter() const { return gutter != Gutter::kNone; }
};

}  // namespace zandrel
