#pragma once

namespace zandrel {

struct Door;

// The high-score screen, page by page; returns after the caller's Enter.
void ShowHighScores(Door& door);

}  // namespace zandrel
