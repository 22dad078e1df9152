#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zandrel {

struct Door;

// Waits for one key from the caller's line or the sysop's keyboard and leaves it, upper-cased,
// in the door's last key (an extended local key also sets the extended code). While it waits
// it runs the session clock; it may end the program on inactivity, time up or a lost carrier,
// and opens the chat window on the sysop's Alt-C.
void GetKey(Door& door);

// A key as the door compares it: one character, "a"-"z" made upper case, all else unchanged.
std::string UpperCased(uint8_t code);

// GetKey until the key is one of `keys` (upper case; "\r" for Enter); others are passed over.
void GetKeyOneOf(Door& door, std::string_view keys);

// Takes what waits on the line, then on the sysop's keyboard, without waiting; true when a
// key was taken. The local key wins when both are there. Used by loops that poll on their
// own (the curve bar).
bool PollKey(Door& door);

}  // namespace zandrel
