#pragma once

#include <functional>

namespace zandrel {

struct Door;

// The games of one visit, one after another while games are left and the caller wants
// another; each is recorded in the player file when it ends. Returns when the caller has no
// games left or declines one.
void PlayGames(Door& door);

// Rolls one ball and leaves the pins it knocked in the rack's hit flags.
using BallThrower = std::function<void(Door&)>;
// The same games with the balls rolled by `throw_ball` instead of the caller's throws.
void PlayGames(Door& door, const BallThrower& throw_ball);

}  // namespace zandrel
