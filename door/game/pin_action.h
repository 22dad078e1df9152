#pragma once

namespace zandrel {

struct PinRack;
struct Session;
struct Throw;

// Decides which pins the rolled throw knocks down: seeds the random source from the time of
// day, makes the throw's four draws and applies the rule of its release column and curve stop
// from the first-ball (ball_no 1) or second-ball (2) table to the rack as the ball finds it.
// Only ever sets the throw's hit flags.
void PinAction(Session& session, int ball_no, const PinRack& rack, Throw& thrown);

}  // namespace zandrel
