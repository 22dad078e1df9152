#pragma once

namespace zandrel {

struct Door;

// Lets the caller place the ball on row 22 with "4" and "6" and release it with the space bar,
// or with "5" for a straight roll where the node allows it; "C" switches the comments, "R"
// redraws the screen and "Q" quits the game (the last two not while practising). Returns with
// the release column set and the last key "" (space) or "5"; a confirmed quit records the score
// so far, says farewell and ends the program.
void TakeThrow(Door& door);

// Runs the curve bar on row 9 until the caller stops it with the space bar or it reaches its
// end, and sets the curve stop with its drift and hook rows; after a "5" release it fills to the
// straight mark by itself. Reads the input without waiting: no clock, no chat.
void RunCurveBar(Door& door);

}  // namespace zandrel
