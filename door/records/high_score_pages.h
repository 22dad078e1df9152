#pragma once

namespace zandrel {

struct Session;

// The standings written into the high-score frame already on screen, ten places to a page,
// each page left with Enter.
void ShowStandingsPages(Session& session);

}  // namespace zandrel
