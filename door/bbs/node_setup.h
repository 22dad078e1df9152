#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

struct Session;

// Reads zandrel<node>.cfg, the BBS's drop file and opens the caller's line. A missing file
// is shown on the sysop's screen (see ShowStartupProblem) and its message returned: the door
// cannot start.
std::optional<std::string> LoadNodeSetup(Session& session, std::string_view node_text);

std::optional<std::string> ReadNodeConfig(Session& session, std::string_view node_text);
std::optional<std::string> ReadDropFile(Session& session);
void OpenCallerLine(Session& session);

}  // namespace zandrel
