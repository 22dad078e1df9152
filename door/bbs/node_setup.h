#pragma once

#include <string_view>

namespace zandrel {

struct Door;

// Reads zandrel<node>.cfg, the BBS's drop file and opens the caller's line; a missing file
// ends the program with its message on the sysop's screen.
void LoadNodeSetup(Door& door, std::string_view node_text);

void ReadNodeConfig(Door& door, std::string_view node_text);
void ReadDropFile(Door& door);
void OpenCallerLine(Door& door);

}  // namespace zandrel
