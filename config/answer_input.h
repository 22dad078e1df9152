#pragma once

#include <string>

#include "platform/input_waiter.h"
#include "platform/keyboard.h"
#include "platform/local_console.h"

namespace zandrel {

// Exit code when the sysop breaks off (Ctrl-C, a termination signal, the terminal hung up)
// before the file is written: the run did not do its job.
inline constexpr int kBrokenOffExitCode = 1;

// The longest answer kept; further characters are not taken.
inline constexpr size_t kMaxAnswerLength = 255;

// Reads one answer from where the cursor stands, with the console's line editing: printable
// characters are taken and echoed in the current colors (a long answer runs on past the field
// and wraps), Backspace takes back the last one, Enter ends the answer. Other keys are ignored.
// A termination request or a hang-up ends the program (ProgramExit, kBrokenOffExitCode).
std::string ReadAnswer(LocalConsole& console, Keyboard& keyboard, InputWaiter& waiter);

}  // namespace zandrel
