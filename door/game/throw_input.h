#pragma once

#include "door/session/ending.h"
#include "door/session/key_input.h"

namespace zandrel {

struct GameState;
struct Session;

// What a key means while the caller places the ball.
enum class ThrowChoice {
  kNone,          // a key with no meaning here
  kLeft,          // "4"
  kRight,         // "6"
  kThrow,         // the space bar: the curve bar runs
  kStraightRoll,  // "5" where the node allows it: the bar fills to the straight mark
  kComments,      // "C": the comments switched on or off
  kQuit,          // "Q", not while practising: asks whether to end the game here
  kRedraw,        // "R", not while practising: the whole game screen sent again
};

// How the ball is to be released (kThrow or kStraightRoll), or why it is not: the caller
// confirmed quitting (choice kQuit, ending kCallerQuit) or the call ends (choice kNone).
struct Release {
  ThrowChoice choice = ThrowChoice::kNone;
  Ending ending = Ending::kNone;
};

// How the keys of a throw are waited for: with the game's clock, or without one while
// practising.
KeyWatch ThrowKeyWatch(const GameState& game);

// Lets the caller place the ball on row 22 and handles the comments and redraw keys in place.
// Returns the release with the release column set; a quit or a call's end is the caller's to
// carry out.
Release TakeThrow(Session& session, GameState& game);

// Runs the curve bar on row 9 until the caller stops it with the space bar or it reaches its
// end, and sets the curve stop with its drift and hook rows; after a straight-roll release it
// fills to the straight mark by itself. Reads the input without waiting: no clock, no chat;
// returns kTimeUp when a key comes after a game's time is over.
Ending RunCurveBar(Session& session, GameState& game, ThrowChoice release);

}  // namespace zandrel
