#pragma once

namespace zandrel {

struct Door;

// One ball: placement and release, curve bar, roll, pin action, falling pins. Returns with the
// hit flags of this ball set; the caller prepares the rack before and scores after.
void ThrowBall(Door& door);

}  // namespace zandrel
