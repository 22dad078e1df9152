/*
 * Turns the door's argument list into a DoorCommandLine in one pass. An argument that is no option
 * names the node. Every other argument is looked up in the option table in any case, with its
 * value after '=' or in the next argument. Each option's apply function writes into a Reading,
 * which also keeps the socket text and the name it was typed under, because these can only be
 * judged once the last argument is read. Only the first error is kept, and parsing goes on past
 * it.
 */
#include "door/bbs/door_command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "nodecfg/text_lines.h"

namespace zandrel {

namespace {

// The command line as far as it has been read.
struct Reading {
  DoorCommandLine command;
  // Set by the node option or by the first bare argument. It stops later bare arguments from
  // replacing the node, but a node option still overwrites node_text, so "3 -n 4" gives "4".
  bool node_given = false;
  std::string socket_name;  // the socket option as typed, for its error
  // Kept as text so the descriptor is checked once, after every argument is read; if the socket
  // option is repeated, only the last one is kept.
  std::optional<std::string> socket_text;
};

struct Option {
  std::array<std::string_view, 4> names;  // matched in any case; unused names are empty
  bool takes_value;
  // Receives the name as typed, so the socket error can quote "-H" rather than "--socket".
  void (*apply)(Reading& reading, std::string_view name, std::string_view value);
};

constexpr Option kOptions[] = {
    {{"--node", "-n", "-node"},
     true,
     [](Reading& r, std::string_view, std::string_view value) {
       r.command.node_text = value;
       r.node_given = true;
     }},
    {{"--device"},
     true,
     [](Reading& r, std::string_view, std::string_view value) { r.command.device = value; }},
    {{"--socket", "-socket", "-h", "-handle"},
     true,
     [](Reading& r, std::string_view name, std::string_view value) {
       r.socket_name = name;
       r.socket_text = value;
     }},
    {{"--dropfile", "-d", "-dropfile"},
     true,
     [](Reading& r, std::string_view, std::string_view value) {
       r.command.line.drop_file_path = value;
     }},
    {{"--stdio"},
     false,
     [](Reading& r, std::string_view, std::string_view) { r.command.line.stdio = true; }},
    {{"--local", "-l", "-local"},
     false,
     [](Reading& r, std::string_view, std::string_view) { r.command.line.local = true; }},
    {{"--telnet"},
     false,
     [](Reading& r, std::string_view, std::string_view) { r.command.line.telnet_server = true; }},
    {{"--utf8"},
     false,
     [](Reading& r, std::string_view, std::string_view) { r.command.utf8 = true; }},
    {{"--help"},
     false,
     [](Reading& r, std::string_view, std::string_view) { r.command.help = true; }},
    {{"--version"},
     false,
     [](Reading& r, std::string_view, std::string_view) { r.command.version = true; }},
};

bool SameInAnyCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    for (std::string_view known : option.names) {
      if (!known.empty() && SameInAnyCase(name, known)) return &option;
    }
  }
  return nullptr;
}

// A node number passed as "-1" is a bad node, not an option.
bool IsOption(std::string_view argument) {
  // Needing more than one character keeps a lone "-" a node argument.
  return argument.size() > 1 && argument[0] == '-' && !WholeNumber(argument).has_value();
}

}  // namespace

DoorCommandLine ParseDoorCommandLine(std::span<const std::string_view> arguments) {
  Reading reading;
  DoorCommandLine& command = reading.command;
  // Only the first failure is recorded, and the help hint is added to it once; later arguments are
  // still read and applied.
  const auto fail = [&command](std::string error) {
    if (command.error.empty()) command.error = std::move(error) + "; see Zandrel --help";
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!IsOption(argument)) {
      if (!reading.node_given) command.node_text = argument;
      reading.node_given = true;
      continue;
    }
    // "--name VALUE" or "--name=VALUE".
    const size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const Option* option = FindOption(name);
    if (option == nullptr) {
      fail("unknown option " + std::string(argument));
      continue;
    }
    std::string_view value;
    if (option->takes_value) {
      if (equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // The next argument is taken as the value even if it begins with '-', so "--socket -3"
        // reaches the descriptor check below.
        value = arguments[++i];
      } else {
        fail(std::string(name) + " needs a value");
        continue;
      }
    } else if (equals != std::string_view::npos) {
      fail(std::string(name) + " takes no value");
      continue;
    }
    option->apply(reading, name, value);
  }
  if (reading.socket_text) {
    const std::optional<int> fd = WholeNumber(*reading.socket_text);
    if (fd && *fd >= 0) {
      command.line.socket_fd = *fd;
    } else {
      fail(reading.socket_name + " needs a descriptor number, not \"" + *reading.socket_text +
           "\"");
    }
  }
  // Each true flag adds one. The socket counts only once a descriptor was accepted above, and
  // --telnet is not one of the kinds.
  const int line_kinds =
      int{command.line.stdio} + int{command.line.socket_fd >= 0} + int{command.line.local};
  if (line_kinds > 1) fail("--stdio, --socket and --local exclude each other");
  // Returned even when an error is set; the fields read before and after the failure stay filled.
  return command;
}

}  // namespace zandrel
