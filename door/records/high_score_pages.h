#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct Session;

// The standings written into the high-score frame already on screen, ten places to a page,
// each page left with Enter; or why the call ends.
Ending ShowStandingsPages(Session& session);

}  // namespace zandrel
