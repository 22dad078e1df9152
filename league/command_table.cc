/*
 * Matches a command line against the joined command tables and splits what follows into arguments
 * and options. AllCommands concatenates the four groups in a fixed order. FindCommand picks the
 * row whose space-separated words are the longest prefix of the arguments, and reports how many
 * arguments those words used. The caller hands the remaining arguments to ReadInvocation, which
 * checks them against that row before the row's run is called.
 */
#include "league/command_table.h"

#include <algorithm>

namespace zandrel::league {

namespace {

// Splits on single spaces, so a leading space or two spaces in a row yield an empty word: "a  b"
// gives {"a", "", "b"}, while "member add" gives {"member", "add"}.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const size_t space = text.find(' ');
    words.push_back(text.substr(0, space));
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
  }
  return words;
}

bool Begins(const std::vector<std::string>& arguments, const std::vector<std::string_view>& words) {
  if (words.size() > arguments.size()) return false;
  for (size_t i = 0; i < words.size(); ++i) {
    if (arguments[i] != words[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (std::span<const Command> group :
       {KeyCommands(), CoordinatorCommands(), BoardCommands(), FtnCommands()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

const Command* FindCommand(const std::vector<Command>& commands,
                           const std::vector<std::string>& arguments, size_t& taken) {
  const Command* found = nullptr;
  taken = 0;
  for (const Command& command : commands) {
    const std::vector<std::string_view> words = Words(command.words);
    // Only a strictly longer match replaces the one found. With arguments "member add x", a
    // two-word row beats any earlier one-word match, and among rows of equal length the first in
    // table order stays.
    if (words.size() > taken && Begins(arguments, words)) {
      found = &command;
      taken = words.size();
    }
  }
  return found;
}

std::string Invocation::Option(std::string_view name) const {
  const auto found = options.find(name);
  return found == options.end() ? std::string() : found->second;
}

Invocation ReadInvocation(const Command& command, std::vector<std::string> rest) {
  const CommandError misuse{kUnusable, "usage: zandrel-league " + std::string(command.words) + " " +
                                           std::string(command.usage)};
  Invocation invocation;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (!rest[i].starts_with("--")) {
      invocation.arguments.push_back(rest[i]);
      continue;
    }
    const auto& known = command.options;
    // An option missing from the row, or one that ends the line with no value after it, is misuse.
    // The following text is taken as the value even when it also begins with "--".
    if (std::find(known.begin(), known.end(), rest[i]) == known.end() || i + 1 == rest.size()) {
      throw misuse;
    }
    // A repeated option keeps its last value.
    invocation.options[rest[i]] = rest[i + 1];
    ++i;
  }
  const size_t count = invocation.arguments.size();
  // Counted after options and their values are removed, so "--to X A" counts one argument.
  if (count < command.fewest_arguments || count > command.most_arguments) throw misuse;
  return invocation;
}

}  // namespace zandrel::league
