#pragma once

#include <vector>

#include "door/game/throw.h"

namespace zandrel {

struct GameState;

// The frame loop's handling of the rack and of the frame and ball numbers around one ball, for
// tests that score balls without throwing them: PrepareRack, then Knock or KnockStanding for
// the throw that takes the pins, then the scoring under test, then NextBall.
void PrepareRack(GameState& game);
Throw Knock(const std::vector<int>& pins);
// A throw that knocks the first `count` pins still standing, in pin order.
Throw KnockStanding(const GameState& game, int count);
void NextBall(GameState& game);

}  // namespace zandrel
