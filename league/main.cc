// zandrel-league: the league across boards. Run in the board's node folder; see --help.

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "league/command_table.h"
#include "platform/program_exit.h"
#include "version/version.h"

namespace {

using namespace zandrel;
using namespace zandrel::league;

// This is the text before the command list. The list itself is printed from the same AllCommands
// vector that FindCommand searches, so the help shows exactly the commands that are accepted.
constexpr char kUsageHead[] =
    "Usage: zandrel-league COMMAND [ARGUMENTS]\n"
    "\n"
    "Keeps this board's part of a league of Zandrel boards: its keys, the league file, the\n"
    "packets it sends and tosses, the league table and its bulletins. Run it in the board's\n"
    "node folder (where the door runs); the league's files live in its league/ folder.\n"
    "\n"
    "Commands:\n";

constexpr char kUsageTail[] =
    "\n"
    "  --help           show this text\n"
    "  --version        show the release number\n"
    "\n"
    "Exit codes: 0 done, 1 a file refused or a status warning, 2 a bad command line or an\n"
    "unusable folder, each with one line on standard error.\n";

void PrintUsage(std::FILE* to, const std::vector<Command>& commands) {
  std::fputs(kUsageHead, to);
  for (const Command& command : commands) {
    std::string form = std::string(command.words);
    if (!command.usage.empty()) form += " " + std::string(command.usage);
    // Each command is printed as its words and usage on one line, with its summary indented on the
    // line below.
    std::fprintf(to, "  %s\n      %s\n", form.c_str(), std::string(command.summary).c_str());
  }
  std::fputs(kUsageTail, to);
}

// Returns whole seconds since the Unix epoch in UTC. Every command receives this value as now_utc.
int64_t SecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Command> commands = AllCommands();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // --help and --version are recognised only as the sole argument. In any other position they are
  // handed to FindCommand like any other word.
  if (arguments.size() == 1 && arguments[0] == "--help") {
    PrintUsage(stdout, commands);
    return kDone;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    std::printf("zandrel-league (Zandrel) %s\n", kVersion);
    return kDone;
  }
  size_t taken = 0;
  // A command can be named by more than one word. FindCommand reports through `taken` how many
  // leading arguments it used, and those are erased so that ReadInvocation sees only the command's
  // own arguments.
  const Command* command = FindCommand(commands, arguments, taken);
  if (command == nullptr) {
    std::fprintf(stderr, "zandrel-league: %s; see zandrel-league --help\n",
                 arguments.empty() ? "no command given" : ("no command " + arguments[0]).c_str());
    return kUnusable;
  }
  // The cast turns the size_t count into the iterator's signed difference type.
  arguments.erase(arguments.begin(), arguments.begin() + static_cast<long>(taken));
  try {
    // LeaguePaths is rooted at the working folder, which is why the tool has to be run in the
    // board's node folder.
    CommandContext context{LeaguePaths(std::filesystem::current_path()), SecondsNow(), std::cout,
                           std::cerr};
    const Invocation invocation = ReadInvocation(*command, std::move(arguments));
    return command->run(context, invocation);
  } catch (const CommandError& error) {
    std::fprintf(stderr, "zandrel-league: %s\n", error.message.c_str());
    return error.exit_code;
  } catch (const FileError& error) {
    std::fprintf(stderr, "zandrel-league: %s\n", error.what());
    return kUnusable;
  } catch (const std::filesystem::filesystem_error& error) {
    std::fprintf(stderr, "zandrel-league: %s\n", error.what());
    return kUnusable;
  }
}
