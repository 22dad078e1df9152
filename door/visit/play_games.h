#pragma once

#include "door/game/bowl_game.h"

namespace zandrel {

struct Door;

// The games of one visit, one after another while games are left and the caller wants
// another; each is recorded in the player file when it ends. Returns when the caller has no
// games left or declines one. A caller who quits mid-game has the score so far recorded, sees
// the farewell and the program ends.
void PlayGames(Door& door);

// The same games with the balls rolled by `throw_ball` instead of the caller's throws.
void PlayGames(Door& door, const BallThrower& throw_ball);

}  // namespace zandrel
