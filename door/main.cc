// Zandrel: the bowling door. Started by the BBS with the node number; see --help.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "door/bbs/caller_line_choice.h"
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
    "Usage: Zandrel [NODE] [--device PATH] [--stdio | --socket FD] [--telnet]\n"
    "               [--dropfile PATH] [--utf8]\n"
    "\n"
    "Runs the Zandrel bowling door for one caller on BBS node NODE (1-9, default 1).\n"
    "Reads zandrel<NODE>.cfg (written by Rulkcfg) and the BBS's drop file from the\n"
    "current directory, and keeps the standings there.\n"
    "\n"
    "  --device PATH    use the serial device PATH for the configured COM port\n"
    "                   (a USB adapter, or a pseudo-terminal) instead of /dev/ttyS0-3\n"
    "  --stdio          the caller is on standard input and output (a BBS's standard\n"
    "                   I/O door); there is no sysop console\n"
    "  --socket FD      the caller is on the inherited telnet socket FD (as DOOR32.SYS\n"
    "                   comm type 2 with handle FD says)\n"
    "  --telnet         the door is the telnet server without a BBS (inetd, a systemd\n"
    "                   socket unit, socat): it negotiates with the caller's client on\n"
    "                   standard input and output, or on --socket FD\n"
    "  --dropfile PATH  read this drop file instead of the configured one; a file named\n"
    "                   door32.sys (any case) is read as DOOR32.SYS\n"
    "  --utf8           the caller's terminal shows UTF-8 instead of code page 437\n"
    "  --help           show this text\n"
    "  --version        show the release number\n"
    "\n"
    "Environment:\n"
    "  ZANDREL_LOCK_WAIT  seconds to wait for another node's lock on the standings\n"
    "                     before giving up (0-3600, default 30)\n"
    "\n"
    "Exit codes: 0 the visit ended (also when the caller hung up), 2 bad command line,\n"
    "drop file or descriptor, or a file that cannot be read or written, 3 internal error.\n";

// How long to wait for another node to finish with the standings: ZANDREL_LOCK_WAIT seconds
// when set (a test shortens it), else 30 s, ample when a record takes milliseconds.
int StandingsLockWaitMs() {
  constexpr int kDefaultSeconds = 30, kLongestSeconds = 3600;
  const char* text = std::getenv("ZANDREL_LOCK_WAIT");
  const std::optional<int> seconds = WholeNumber(text == nullptr ? "" : text);
  if (!seconds || *seconds < 0 || *seconds > kLongestSeconds) return kDefaultSeconds * 1000;
  return *seconds * 1000;
}

struct CommandLine {
  std::string node_text;
  std::string device;
  LineOptions line;
  bool utf8 = false;
  bool help = false;
  bool version = false;
  std::string error;
};

CommandLine Parse(int argc, char** argv) {
  CommandLine line;
  std::string socket_text;
  bool node_seen = false;
  bool socket_seen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Options with a value: "--name VALUE" or "--name=VALUE".
    std::string* value = nullptr;
    std::string name;
    for (const auto& [option, target] :
         {std::pair<const char*, std::string*>{"--device", &line.device},
          {"--socket", &socket_text},
          {"--dropfile", &line.line.drop_file_path}}) {
      if (arg == option || arg.starts_with(std::string(option) + "=")) {
        value = target;
        name = option;
      }
    }
    if (value != nullptr) {
      if (arg.size() > name.size()) {
        *value = arg.substr(name.size() + 1);
      } else if (i + 1 < argc) {
        *value = argv[++i];
      } else {
        line.error = name + " needs a value";
      }
      socket_seen = socket_seen || name == "--socket";
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--stdio") {
      line.line.stdio = true;
    } else if (arg == "--telnet") {
      line.line.telnet_server = true;
    } else if (arg == "--utf8") {
      line.utf8 = true;
    } else if (arg.starts_with("--")) {
      line.error = "unknown option " + arg;
    } else if (!node_seen) {
      // The node is taken as typed: it names the configuration file.
      line.node_text = arg;
      node_seen = true;
    }
  }
  if (socket_seen && line.error.empty()) {
    const std::optional<int> fd = WholeNumber(socket_text);
    if (fd && *fd >= 0) {
      line.line.socket_fd = *fd;
    } else {
      line.error = "--socket needs a descriptor number, not \"" + socket_text + "\"";
    }
  }
  if (line.line.stdio && line.line.socket_fd >= 0) {
    line.error = "--stdio and --socket exclude each other";
  }
  return line;
}

// The caller's line and the sysop's console for one visit, chosen by the command line and the
// drop file, set up in the order they must be undone in reverse: the line (its device, its
// raw mode) is put back before the sysop's terminal.
int RunVisit(const CommandLine& command, const LineChoice& choice) {
  const bool on_stdio = choice.kind == LineKind::kStandardIo;
  const bool on_socket = choice.kind == LineKind::kSocket;
  // Under a BBS nobody sits at the door's console: on standard I/O that is the caller, and a
  // socket door's standard output is a pipe or /dev/null unless a sysop started it by hand.
  const bool console_present = !on_stdio && !(on_socket && !isatty(STDOUT_FILENO));

  Utf8TerminalOutput sysop_terminal(STDOUT_FILENO);
  NoOutput nowhere;
  TerminalOutput& terminal =
      console_present ? static_cast<TerminalOutput&>(sysop_terminal) : nowhere;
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
  SerialPort& line = stream_line ? static_cast<SerialPort&>(*stream_line) : *serial_line;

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
  SeededRandom random;

  Door door(DoorServices{console, keyboard, clock, speaker, random, line, waiter, ".",
                         StandingsLockWaitMs()});
  door.session.drop_file_argument = command.line.drop_file_path;
  try {
    RunDoor(door, command.node_text);
  } catch (const ProgramExit& exit) {
    // A start-up error the sysop's screen would have shown goes to the host's log instead.
    if (!console_present && !exit.message.empty()) {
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

// The caller's line as the command line and the drop file say, checked before anything is
// shown or opened for longer than a read (a descriptor opened now could take the number of a
// closed one the door was told about), then the visit on it.
int ChooseLineAndRunVisit(const CommandLine& command) {
  const LineChoice choice =
      ChooseCallerLine(command.line, ".", command.node_text.empty() ? "1" : command.node_text);
  const std::string problem = choice.problem.empty() ? CallerLineProblem(choice) : choice.problem;
  if (!problem.empty()) {
    std::fprintf(stderr, "Zandrel: %s\n", problem.c_str());
    return 2;
  }
  InstallSignalHandlers();
  return RunVisit(command, choice);
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine command = Parse(argc, argv);
  if (command.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command.version) {
    std::printf("Zandrel %s\n", kVersion);
    return 0;
  }
  if (!command.error.empty()) {
    std::fprintf(stderr, "Zandrel: %s\n%s", command.error.c_str(), kUsage);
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
