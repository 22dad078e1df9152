#pragma once

#include <string_view>

namespace zandrel {

struct Door;
struct NodeFiles;

// The start of the door for the node given on the command line ("" means node 1), from the
// node's files read at start: a bad node number or a file that could not be read ends the
// program (ProgramExit, exit code 2) after showing why on the sysop's screen.
void StartDoor(Door& door, std::string_view node_argument, const NodeFiles& files);

// The visit, once the caller's line is set up. Ends by ProgramExit in every case.
[[noreturn]] void RunDoor(Door& door);

}  // namespace zandrel
