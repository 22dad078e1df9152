#pragma once

#include <span>
#include <string>
#include <string_view>

#include "door/bbs/caller_line_choice.h"

namespace zandrel {

// What the BBS's command line asks of the door. The options are a table (door_command_line.cc):
// the door's own long options and the single-dash switches of the common door kits, which
// sysops type by habit, in any case.
struct DoorCommandLine {
  std::string node_text;  // as typed: it names the configuration file
  std::string device;
  LineOptions line;
  bool utf8 = false;
  bool help = false;
  bool version = false;
  std::string error;  // one line: what is wrong, for standard error
};

// `arguments` without the program's name. The first argument that is no option is the node;
// further ones are ignored, as BBSes append their own.
DoorCommandLine ParseDoorCommandLine(std::span<const std::string_view> arguments);

}  // namespace zandrel
