#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct Session;

// The high-score screen, page by page; returns after the caller's Enter, or why the call ends.
Ending ShowHighScores(Session& session);

}  // namespace zandrel
