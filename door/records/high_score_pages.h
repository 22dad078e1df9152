#pragma once

namespace zandrel {

struct Door;

// The standings written into the high-score frame already on screen, ten places to a page,
// each page left with Enter.
void ShowStandingsPages(Door& door);

// A page's end: "Press [Enter] to Continue:" on row 23, then Enter.
void WaitForEnterOnPage(Door& door);
// Erases the list rows (22 up to 12) for the next page on the same frame.
void EraseStandingsList(Door& door);

}  // namespace zandrel
