// Zandrel: the bowling door. Started by the BBS with the node number; see --help.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "door/bbs/caller_line_choice.h"
#include "door/bbs/door_command_line.h"
#include "door/bbs/node_files.h"
#include "door/bbs/node_setup.h"
#include "door/line/flush_points.h"
#include "door/line/serial_driver.h"
#include "door/line/stream_line.h"
#include "door/visit/door.h"
#include "door/visit/startup.h"
#include "nodecfg/text_lines.h"
#include "platform/clock.h"
#include "platform/fd_stream.h"
#include "platform/input_waiter.h"
#include "platform/keyboard.h"
#include "platform/local_console.h"
#include "platform/program_exit.h"
#include "platform/random_source.h"
#include "platform/signals.h"
#include "platform/speaker.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_mode.h"
#include "platform/terminal_output.h"
#include "platform/tty_device.h"
#include "version/version.h"

namespace {

using namespace zandrel;

constexpr char kUsage[] =
    "Usage: Zandrel [NODE] [--device PATH] [--stdio | --socket FD | --local] [--telnet]\n"
    "               [--dropfile PATH] [--utf8]\n"
    "\n"
    "Runs the Zandrel bowling door for one caller on BBS node NODE (1-9, default 1).\n"
    "Reads zandrel<NODE>.cfg (written by Rulkcfg) and the BBS's drop file from the\n"
    "current directory, and keeps the standings there.\n"
    "\n"
    "  --node N, -N N       the node number, instead of NODE\n"
    "  --device PATH        use the serial device PATH for the configured COM port\n"
    "                       (a USB adapter, or a pseudo-terminal) instead of /dev/ttyS0-3\n"
    "  --stdio              the caller is on standard input and output (a BBS's\n"
    "                       standard I/O door); there is no sysop console\n"
    "  --socket FD, -H FD   the caller is on the inherited telnet socket FD (as\n"
    "                       DOOR32.SYS comm type 2 with handle FD says)\n"
    "  --local, -L          a local visit on this console, whatever the drop file says\n"
    "  --telnet             the door is the telnet server without a BBS (inetd, a\n"
    "                       systemd socket unit, socat): it negotiates with the caller's\n"
    "                       client on standard input and output, or on --socket FD\n"
    "  --dropfile PATH, -D PATH\n"
    "                       read this drop file instead of the configured one; a file\n"
    "                       named door32.sys (any case) is read as DOOR32.SYS\n"
    "  --utf8               the caller's terminal shows UTF-8 instead of code page 437\n"
    "  --help               show this text\n"
    "  --version            show the release number\n"
    "Door kits' switches work too, in any case: -NODE, -SOCKET, -HANDLE, -LOCAL,\n"
    "-DROPFILE. A value may follow as the next argument or after \"=\".\n"
    "\n"
    "Environment:\n"
    "  ZANDREL_LOCK_WAIT  seconds to wait for another node's lock on the standings\n"
    "                     before giving up (0-3600, default 30)\n"
    "\n"
    "Exit codes: 0 the visit ended (also when the caller hung up or the host ended it),\n"
    "2 the door could not start (bad node number or command line, missing configuration\n"
    "or drop file, bad descriptor or serial device) or a file could not be read or\n"
    "written, with one line on standard error; 3 internal error.\n";

// How long to wait for another node to finish with the standings: ZANDREL_LOCK_WAIT seconds
// when set (a test shortens it), else 30 s, ample when a record takes milliseconds.
int StandingsLockWaitMs() {
  constexpr int kDefaultSeconds = 30, kLongestSeconds = 3600;
  const char* text = std::getenv("ZANDREL_LOCK_WAIT");
  const std::optional<int> seconds = WholeNumber(text == nullptr ? "" : text);
  if (!seconds || *seconds < 0 || *seconds > kLongestSeconds) return kDefaultSeconds * 1000;
  return *seconds * 1000;
}

// The caller's line and the sysop's console for one visit, chosen by the command line and the
// drop file, set up in the order they must be undone in reverse: the line (its device, its
// raw mode) is put back before the sysop's terminal.
int RunVisit(const DoorCommandLine& command, const LineChoice& choice, const NodeFiles& files) {
  const bool on_stdio = choice.kind == LineKind::kStandardIo;
  const bool on_socket = choice.kind == LineKind::kSocket;
  // Under a BBS nobody sits at the door's console: on standard I/O that is the caller, and a
  // socket door's standard output is a pipe or /dev/null unless a sysop started it by hand.
  const bool console_present = !on_stdio && !(on_socket && !isatty(STDOUT_FILENO));

  std::optional<Utf8TerminalOutput> sysop_terminal;
  if (console_present) sysop_terminal.emplace(STDOUT_FILENO, WhenFull::kDrop);
  NoOutput nowhere;
  TerminalOutput& terminal =
      sysop_terminal ? static_cast<TerminalOutput&>(*sysop_terminal) : nowhere;
  std::optional<TerminalKeyboard> sysop_keyboard;
  if (console_present) sysop_keyboard.emplace(STDIN_FILENO);
  NoKeyboard no_keyboard;
  Keyboard& keyboard = sysop_keyboard ? static_cast<Keyboard&>(*sysop_keyboard) : no_keyboard;
  LocalConsole console(terminal);
  // Runs on every way out, after the caller's line is put back.
  struct TidyOnExit {
    LocalConsole& console;
    ~TidyOnExit() {
      try {
        console.LeaveTidy();
      } catch (const FileError&) {
        // The sysop's terminal is gone too: nothing to tidy.
      }
    }
  } tidy_on_exit{console};
  SystemClock system_clock;

  std::optional<TerminalMode> raw_caller_terminal;
  std::optional<FdStream> stream;
  if (on_stdio) {
    raw_caller_terminal.emplace(STDIN_FILENO, MakeRaw);
    stream.emplace(STDIN_FILENO, STDOUT_FILENO);
  } else if (on_socket) {
    stream.emplace(choice.socket_fd, choice.socket_fd);
  }
  std::optional<StreamLine> stream_line;
  const bool telnet_server = command.line.telnet_server;
  if (stream) {
    stream_line.emplace(
        *stream, system_clock,
        StreamCoding{
            .telnet = on_socket || telnet_server, .utf8 = command.utf8, .offer = telnet_server});
  }
  TtyDevice line_device;
  std::optional<SerialDriver> serial_line;
  if (!stream_line) serial_line.emplace(line_device, system_clock, command.device);
  CallerLine& line = stream_line ? static_cast<CallerLine&>(*stream_line) : *serial_line;

  PollWaiter poll_waiter([&] {
    return std::vector<int>{sysop_keyboard ? sysop_keyboard->fd() : -1, line.PollFd()};
  });
  std::optional<LineFlushingClock> flushing_clock;
  std::optional<LineFlushingWaiter> flushing_waiter;
  if (stream_line) {
    flushing_clock.emplace(system_clock, *stream_line);
    flushing_waiter.emplace(poll_waiter, *stream_line);
  }
  Clock& clock = flushing_clock ? static_cast<Clock&>(*flushing_clock) : system_clock;
  InputWaiter& waiter = flushing_waiter ? static_cast<InputWaiter&>(*flushing_waiter) : poll_waiter;
  TerminalBellSpeaker speaker(terminal, clock);
  EntropyRandom random;

  Door door(DoorServices{console, keyboard, clock, speaker, random, line, waiter, ".",
                         StandingsLockWaitMs()});
  try {
    StartDoor(door, command.node_text, files);
    if (serial_line) OpenSerialLine(door.session, *serial_line);
    RunDoor(door);
  } catch (const ProgramExit& exit) {
    // A start-up error goes to the host's log too, whether or not a sysop saw it on the screen.
    if (!exit.message.empty()) {
      std::fprintf(stderr, "Zandrel: %s\n", exit.message.c_str());
    }
    return exit.code;
  }
}

// Why the caller's line cannot be used from the start ("" when it can). A line that goes away
// later is a lost carrier; one that was never there is the host's mistake, for its log.
std::string CallerLineProblem(const LineChoice& choice) {
  constexpr std::pair<int, const char*> kStandardIo[] = {{STDIN_FILENO, "standard input"},
                                                         {STDOUT_FILENO, "standard output"}};
  if (choice.kind == LineKind::kStandardIo) {
    for (const auto& [fd, name] : kStandardIo) {
      const char* problem = OpenDescriptorProblem(fd);
      if (*problem != '\0') return std::string("the caller's ") + name + " " + problem;
    }
  }
  if (choice.kind == LineKind::kSocket) {
    const char* problem = CallerDescriptorProblem(choice.socket_fd);
    if (*problem != '\0') {
      return "the caller's socket " + std::to_string(choice.socket_fd) + " " + problem;
    }
  }
  return "";
}

// The node's files, read once, and the caller's line as the command line and the drop file
// say, checked before anything is shown or opened for longer than a read (a descriptor opened
// now could take the number of a closed one the door was told about), then the visit on it.
int ChooseLineAndRunVisit(const DoorCommandLine& command) {
  const NodeFiles files = ReadNodeFiles(".", command.node_text.empty() ? "1" : command.node_text,
                                        command.line.drop_file_path, command.line.local);
  const LineChoice choice = ChooseCallerLine(command.line, files);
  const std::string problem = choice.problem.empty() ? CallerLineProblem(choice) : choice.problem;
  if (!problem.empty()) {
    std::fprintf(stderr, "Zandrel: %s\n", problem.c_str());
    return 2;
  }
  InstallSignalHandlers();
  return RunVisit(command, choice, files);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const DoorCommandLine command = ParseDoorCommandLine(arguments);
  if (command.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command.version) {
    std::printf("Zandrel %s\n", kVersion);
    return 0;
  }
  if (!command.error.empty()) {
    // One line: the usage would push it off a sysop's 80 x 25 screen.
    std::fprintf(stderr, "Zandrel: %s\n", command.error.c_str());
    return 2;
  }

  int exit_code = 0;
  try {
    exit_code = ChooseLineAndRunVisit(command);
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
