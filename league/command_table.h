#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/league_paths.h"

namespace zandrel::league {

// What every command is given: the board's folders, the time (seconds since 1970, UTC), and
// where its report and its complaints go.
struct CommandContext {
  LeaguePaths paths;
  int64_t now_utc;
  std::ostream& out;
  std::ostream& err;
};

// The exit codes: 0 done, 1 a file refused or a status warning, 2 a bad command line or an
// unusable folder.
inline constexpr int kDone = 0, kRefused = 1, kUnusable = 2;

// Thrown by a command that cannot go on; main prints the message as one line on stderr and
// exits with the code.
struct CommandError {
  int exit_code;
  std::string message;
};

// A command line after the command's words: its arguments in order and its options by name
// ("--to" and the value that followed it).
struct Invocation {
  std::vector<std::string> arguments;
  std::map<std::string, std::string, std::less<>> options;

  // The option's value, or an empty text when it was not given.
  std::string Option(std::string_view name) const;
};

using CommandRun = int (*)(CommandContext& context, const Invocation& invocation);

// One row of the command table. `words` is what the sysop types ("member add"); what follows
// is handed to `run` once its options are known ones, each with a value, and the count of
// its arguments is within bounds.
struct Command {
  std::string_view words;
  std::string_view usage;  // the arguments and options, as --help shows them
  std::string_view summary;
  size_t fewest_arguments;
  size_t most_arguments;
  std::array<std::string_view, 6> options;  // "--to"; empty entries are unused
  CommandRun run;
};

// Each group of commands is a table of its own; AllCommands joins them in the order --help
// lists them.
std::span<const Command> KeyCommands();
std::span<const Command> CoordinatorCommands();
std::span<const Command> BoardCommands();
std::span<const Command> FtnCommands();
std::vector<Command> AllCommands();

// The command whose words begin the arguments, the longest such; nullptr when none does.
// `taken` is how many arguments its words used.
const Command* FindCommand(const std::vector<Command>& commands,
                           const std::vector<std::string>& arguments, size_t& taken);

// What follows the command's words, checked against its row; CommandError (exit code 2)
// naming the command's usage when it does not fit.
Invocation ReadInvocation(const Command& command, std::vector<std::string> rest);

}  // namespace zandrel::league
