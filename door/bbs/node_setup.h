#pragma once

#include <string_view>

namespace zandrel {

struct Session;

// Reads zandrel<node>.cfg, the BBS's drop file and opens the caller's line; a missing file
// ends the program with its message on the sysop's screen.
void LoadNodeSetup(Session& session, std::string_view node_text);

void ReadNodeConfig(Session& session, std::string_view node_text);
void ReadDropFile(Session& session);
void OpenCallerLine(Session& session);

}  // namespace zandrel
