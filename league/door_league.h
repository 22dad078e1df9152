#pragma once

#include <filesystem>

#include "door/session/ending.h"

namespace zandrel {
struct Session;
}

namespace zandrel::league {

// The door's league page: after the high-score screen's own pages, on the same frame, the
// league's top ten with a board column, left with Enter. Nothing at all is sent when the node
// folder holds no league state (league/league.state), or one that cannot be read. Returns why
// the call ends when it ends on the page.
Ending ShowLeaguePage(Session& session);

// After a recorded game: when the board's league settings name the program in door-sends,
// starts `zandrel-league send` there on its own. Nothing about it can reach the caller: it is
// not waited for, and a missing or damaged setting, a failed start or a failed send only
// means no packet this time.
void SendAfterRecordedGame(const std::filesystem::path& node_folder);

}  // namespace zandrel::league
