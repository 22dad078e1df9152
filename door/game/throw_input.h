#pragma once

#include "door/game/throw.h"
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

// How the ball is to be released (kThrow or kStraightRoll) and the throw it starts, or why it is
// not: the caller confirmed quitting (choice kQuit, ending kCallerQuit) or the call ends (choice
// kNone).
struct Release {
  ThrowChoice choice = ThrowChoice::kNone;
  Ending ending = Ending::kNone;
  Throw thrown{};  // its release column
};

// How the keys of a throw are waited for: with the game's clock, or without one while
// practising.
KeyWatch ThrowKeyWatch(const GameState& game);

// Lets the caller place the ball on the ball row and handles the comments and redraw keys in
// place. Returns the release with the throw's release column; a quit or a call's end is the
// caller's to carry out.
Release TakeThrow(Session& session, GameState& game);

// Runs the curve bar until the caller stops it with the space bar or it reaches its end, and
// gives the throw its curve stop and curve; after a straight-roll release it fills to the
// straight mark by itself. Reads the input without waiting: no clock, no chat; returns kTimeUp
// when a key comes after a game's time is over (`watch` kGame).
Ending RunCurveBar(Session& session, ThrowChoice release, Throw& thrown, KeyWatch watch);

}  // namespace zandrel
