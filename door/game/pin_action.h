#pragma once

namespace zandrel {

struct GameState;
struct Session;

// Decides which pins the ball just rolled knocks down: seeds the random source from the time of
// day, makes the throw's four draws and applies the rule of the ball's release column and curve
// stop from the first-ball or second-ball table. Only ever sets hit flags.
void PinAction(Session& session, GameState& game);

}  // namespace zandrel
