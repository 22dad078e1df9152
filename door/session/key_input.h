#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zandrel {

struct Session;

// Waits for one key from the caller's line or the sysop's keyboard and returns it, upper-cased
// (an extended local key also sets the extended code). While it waits
// it runs the session clock; it may end the program on inactivity, time up or a lost carrier,
// and opens the chat window on the sysop's Alt-C.
std::string GetKey(Session& session);

// A key as the door compares it: one character, "a"-"z" made upper case, all else unchanged.
std::string UpperCased(uint8_t code);

// GetKey until the key is one of `keys` (upper case; "\r" for Enter), which it returns; others
// are passed over.
std::string GetKeyOneOf(Session& session, std::string_view keys);

// Takes what waits on the line, then on the sysop's keyboard, without waiting, and returns the
// key taken, "" when none was. The local key wins when both are there. Used by loops that poll on
// their own (the curve bar).
std::string PollKey(Session& session);

}  // namespace zandrel
