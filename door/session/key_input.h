#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "door/session/ending.h"

namespace zandrel {

struct Session;

// What a key wait hands back, as an event loop hands its caller an event: a key (upper-cased;
// an extended local key also sets the extended code), or why the call ends instead: time up,
// caller gone, inactive or stop requested. The caller decides; only the visit ends a call.
struct KeyEvent {
  std::string key;
  Ending ending = Ending::kNone;

  bool IsKey() const { return ending == Ending::kNone; }
};

// What a key wait watches while it waits, besides the caller's line and the sysop's keyboard.
enum class KeyWatch {
  // The session clock with its time-up and inactivity, and the sysop's Alt-C, which opens the
  // chat window: the menus, the calendar and the high scores.
  kSession,
  // As kSession with a game on the screen: the clock also shows the minutes on the player
  // panel and warns, and a key that comes after the time is up ends the game.
  kGame,
  // The sysop's keys without the clock: the practice throws, which no time limit ends.
  kPractice,
  // Only that the caller is still there: the instruction pages, where extended keys are
  // passed over as plain ones.
  kCallerOnly,
};

// Waits for one key from the caller's line or the sysop's keyboard.
KeyEvent GetKey(Session& session, KeyWatch watch = KeyWatch::kSession);

// A key as the door compares it: one character, "a"-"z" made upper case, all else unchanged.
std::string UpperCased(uint8_t code);

// GetKey until the key is one of `keys` (upper case; "\r" for Enter), or the call ends; other
// keys are passed over.
KeyEvent GetKeyOneOf(Session& session, std::string_view keys, KeyWatch watch = KeyWatch::kSession);

// Takes what waits on the line, then on the sysop's keyboard, without waiting, and returns the
// key taken, "" when none was, or kTimeUp when a game's time is over (kGame). The local key wins
// when both are there. Used by loops that poll on their own (the curve bar).
KeyEvent PollKey(Session& session, KeyWatch watch);

// The five minutes without a key are over: the notice, then the screen cleared.
void ShowInactivityNotice(Session& session);

}  // namespace zandrel
