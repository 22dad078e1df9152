// Zandrel: the bowling door. Started by the BBS with the node number; see --help.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "door/door.h"
#include "door/line/serial_driver.h"
#include "door/visit/startup.h"
#include "platform/clock.h"
#include "platform/input_waiter.h"
#include "platform/local_console.h"
#include "platform/program_exit.h"
#include "platform/random_source.h"
#include "platform/signals.h"
#include "platform/speaker.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_output.h"
#include "platform/tty_device.h"

namespace {

constexpr char kUsage[] =
    "Usage: Zandrel [NODE] [--device PATH]\n"
    "\n"
    "Runs the Zandrel bowling door for one caller on BBS node NODE (1-9, default 1).\n"
    "Reads zandrel<NODE>.cfg (written by Rulkcfg) and the BBS's drop file from the\n"
    "current directory, and keeps the standings there.\n"
    "\n"
    "  --device PATH  use the serial device PATH for the configured COM port\n"
    "                 (a USB adapter, or a pseudo-terminal) instead of /dev/ttyS0-3\n"
    "  --help         show this text\n"
    "\n"
    "Environment:\n"
    "  ZANDREL_LOCK_WAIT  seconds to wait for another node's lock on the standings\n"
    "                     before giving up (0-3600, default 30)\n";

// How long to wait for another node to finish with the standings: ZANDREL_LOCK_WAIT seconds
// when set (a test shortens it), else 30 s, ample when a record takes milliseconds.
int StandingsLockWaitMs() {
  constexpr int kDefaultSeconds = 30, kLongestSeconds = 3600;
  const char* text = std::getenv("ZANDREL_LOCK_WAIT");
  if (text == nullptr || *text == '\0') return kDefaultSeconds * 1000;
  char* end = nullptr;
  const long seconds = std::strtol(text, &end, 10);
  if (*end != '\0' || seconds < 0 || seconds > kLongestSeconds) return kDefaultSeconds * 1000;
  return static_cast<int>(seconds) * 1000;
}

struct CommandLine {
  std::string node_text;
  std::string device;
  bool help = false;
  std::string error;
};

CommandLine Parse(int argc, char** argv) {
  CommandLine line;
  bool node_seen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--device") {
      if (i + 1 >= argc) {
        line.error = "--device needs a path";
      } else {
        line.device = argv[++i];
      }
    } else if (arg.starts_with("--device=")) {
      line.device = arg.substr(std::strlen("--device="));
    } else if (!node_seen) {
      // The node is taken as typed: it names the configuration file.
      line.node_text = arg;
      node_seen = true;
    }
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zandrel;
  const CommandLine command = Parse(argc, argv);
  if (command.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!command.error.empty()) {
    std::fprintf(stderr, "Zandrel: %s\n%s", command.error.c_str(), kUsage);
    return 2;
  }

  InstallSignalHandlers();
  int exit_code = 0;
  try {
    // Declared in the order they are set up; unwinding puts the port back before the terminal.
    Utf8TerminalOutput terminal(STDOUT_FILENO);
    TerminalKeyboard keyboard(STDIN_FILENO);
    LocalConsole console(terminal);
    SystemClock clock;
    TerminalBellSpeaker speaker(terminal, clock);
    SeededRandom random;
    TtyDevice line_device;
    SerialDriver line(line_device, clock, command.device);
    PollWaiter waiter([&] { return std::vector<int>{keyboard.fd(), line.PollFd()}; });
    Door door(DoorServices{console, keyboard, clock, speaker, random, line, waiter, ".",
                           StandingsLockWaitMs()});
    try {
      RunDoor(door, command.node_text);
    } catch (const ProgramExit& exit) {
      exit_code = exit.code;
    }
  } catch (const ProgramExit& exit) {
    exit_code = exit.code;
  } catch (const FileError& error) {
    std::fprintf(stderr, "Zandrel: %s\n", error.what());
    exit_code = 2;
  } catch (const std::exception& error) {
    // Unwound all the same, so the port and the terminal are put back.
    std::fprintf(stderr, "Zandrel: internal error: %s\n", error.what());
    exit_code = 3;
  }
  return exit_code;
}
