#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct Session;

// The standings written into the high-score frame already on screen, ten places to a page,
// each page left with Enter; or why the call ends.
Ending ShowStandingsPages(Session& session);

// A page's end: "Press [Enter] to Continue:" on row 23, then Enter; or why the call ends.
Ending WaitForEnterOnPage(Session& session);
// Erases the list rows (22 up to 12) for the next page on the same frame.
void EraseStandingsList(Session& session);

}  // namespace zandrel
