#pragma once

#include <string>

namespace zandrel {

struct Session;

// The three pages of instructions in the title box, each closed with Enter, then the box made
// ready for the practice throws with its counter at 4.
void ShowInstructions(Session& session);

// Waits for one key from the caller's line or the sysop's keyboard, without the session clock
// or the inactivity limit, and returns it upper-cased. A local key read
// at the same moment as a line byte wins. Ends the program on a lost carrier.
std::string ReadInstructionKey(Session& session);

// Reads instruction keys until one is Enter.
void WaitForEnter(Session& session);

}  // namespace zandrel
