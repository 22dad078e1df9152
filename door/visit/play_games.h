#pragma once

#include <optional>

#include "door/game/bowl_game.h"

namespace zandrel {

struct Door;

// The games of one visit, one after another while games are left and the caller wants
// another; each is recorded in the player file when it ends, as a game of today or, with
// `make_up_day`, as one that makes up that day. Returns when the caller has no games left or
// declines one. A caller who quits mid-game has the score so far recorded, sees the farewell
// and the program ends.
void PlayGames(Door& door, std::optional<int> make_up_day);

// The same games with the balls rolled by `throw_ball` instead of the caller's throws.
void PlayGames(Door& door, std::optional<int> make_up_day, const BallThrower& throw_ball);

}  // namespace zandrel
