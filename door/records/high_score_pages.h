#pragma once

namespace zandrel {

struct Door;

// The standings written into the high-score frame already on screen, ten places to a page,
// each page left with Enter.
void ShowStandingsPages(Door& door);

}  // namespace zandrel
