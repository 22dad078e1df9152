// Rulkcfg: asks the sysop the eight questions for one node and writes zandrel<N>.cfg into
// the current directory. Run it once for every node.

#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "config/rulkcfg.h"
#include "platform/clock.h"
#include "platform/input_waiter.h"
#include "platform/local_console.h"
#include "platform/program_exit.h"
#include "platform/signals.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_output.h"
#include "version/version.h"

namespace {

constexpr char kUsage[] =
    "Usage: Rulkcfg\n"
    "\n"
    "Asks the eight questions for one BBS node at this terminal and writes zandrel<N>.cfg\n"
    "into the current directory. Run it once for every node, in the folder the door runs\n"
    "in. Zandrel.doc tells what each answer means.\n"
    "\n"
    "  -h, --help  show this text\n"
    "  --version   show the release number\n";

enum class Request { kRun, kHelp, kVersion, kRefused };

// Rulkcfg takes no options of its own; other arguments are ignored, as they always were.
Request ReadCommandLine(int argc, char** argv) {
  Request request = Request::kRun;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      request = Request::kHelp;
    } else if (argument == "--version") {
      request = Request::kVersion;
    } else if (argument.starts_with("--")) {
      return Request::kRefused;
    }
  }
  return request;
}

// After a run broken off or failed: default colors and a fresh line at the bottom of the
// screen, so that a message and the shell's prompt do not land in the middle of the panel.
void LeaveScreenEarly(zandrel::LocalConsole& console) {
  try {
    console.Write("\x1b[0m\x1b[25;1H\r\n");
  } catch (const zandrel::FileError&) {
    // The terminal is gone; there is nothing left to tidy.
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zandrel;
  switch (ReadCommandLine(argc, argv)) {
    case Request::kHelp:
      std::fputs(kUsage, stdout);
      return 0;
    case Request::kVersion:
      std::printf("Rulkcfg (Zandrel) %s\n", kVersion);
      return 0;
    case Request::kRefused:
      std::fputs(kUsage, stderr);
      return 2;
    case Request::kRun:
      break;
  }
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
