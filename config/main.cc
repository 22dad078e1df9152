// Rulkcfg: asks the sysop the eight questions for one node and writes zandrel<N>.cfg into
// the current directory. Run it once for every node.

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "config/rulkcfg.h"
#include "platform/clock.h"
#include "platform/input_waiter.h"
#include "platform/local_console.h"
#include "platform/program_exit.h"
#include "platform/signals.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_output.h"

namespace {

// After a run broken off or failed: default colours and a fresh line at the bottom of the
// screen, so that a message and the shell's prompt do not land in the middle of the panel.
void LeaveScreenEarly(zandrel::LocalConsole& console) {
  try {
    console.Write("\x1b[0m\x1b[25;1H\r\n");
  } catch (const zandrel::FileError&) {
    // The terminal is gone; there is nothing left to tidy.
  }
}

}  // namespace

int main() {
  using namespace zandrel;
  InstallSignalHandlers();
  if (!isatty(STDIN_FILENO)) {
    std::fputs("Rulkcfg: the answers are typed at a terminal, and standard input is not one\n",
               stderr);
    return 1;
  }
  int exit_code = 0;
  try {
    // Declared in the order they are set up; unwinding puts the terminal's settings back.
    Utf8TerminalOutput terminal(STDOUT_FILENO);
    TerminalKeyboard keyboard(STDIN_FILENO);
    LocalConsole console(terminal);
    SystemClock clock;
    PollWaiter waiter([&] { return std::vector<int>{keyboard.fd()}; });
    RulkcfgServices services{console, keyboard, waiter, clock, {}};
    try {
      RunRulkcfg(services);
      console.Write("\x1b[0m");
    } catch (...) {
      LeaveScreenEarly(console);
      throw;
    }
  } catch (const ProgramExit& exit) {
    exit_code = exit.code;
  } catch (const FileError& error) {
    std::fprintf(stderr, "Rulkcfg: %s\n", error.what());
    exit_code = 2;
  }
  return exit_code;
}
