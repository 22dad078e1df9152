#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "door/session/ending.h"
#include "door/visit/door.h"

namespace zandrel {

// Starts a process that plays the door of one node over the standings in `directory`: a
// fake door there for the caller "NODE <node>" runs `body`. The process ends with 0 when
// the body returned, 1 when it threw.
pid_t StartNodeProcess(const std::filesystem::path& directory, int node,
                       const std::function<void(Door&)>& body);

// True once the process has ended (it is not waited for).
bool NodeProcessEnded(pid_t pid);

// Waits for the process; true when it ended with 0.
bool NodeProcessSucceeded(pid_t pid);

// One game of the visit, counted and recorded as the game loop does; Ending::kNone when it
// was kept.
Ending PlayAndRecordGame(Session& session, RecordsState& records, int score);

}  // namespace zandrel
