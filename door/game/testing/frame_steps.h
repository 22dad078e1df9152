#pragma once

#include <vector>

namespace zandrel {

struct GameState;
struct Session;

// The frame loop's handling of the rack and of the frame and ball numbers around one ball, for
// tests that score balls without throwing them: PrepareRack, then Knock or KnockStanding for
// the pins the ball takes, then the scoring under test, then NextBall.
void PrepareRack(GameState& game);
void Knock(GameState& game, const std::vector<int>& pins);
// Knocks the first `count` pins still standing, in pin order.
void KnockStanding(GameState& game, int count);
void NextBall(GameState& game);

}  // namespace zandrel
