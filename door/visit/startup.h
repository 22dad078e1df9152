#pragma once

#include <string_view>

namespace zandrel {

struct Door;

// The door from start to end for the node given on the command line ("" means node 1).
// Ends by ProgramExit in every case.
[[noreturn]] void RunDoor(Door& door, std::string_view node_argument);

}  // namespace zandrel
