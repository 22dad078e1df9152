#pragma once

namespace zandrel {

struct Session;

// The high-score screen, page by page; returns after the caller's Enter.
void ShowHighScores(Session& session);

}  // namespace zandrel
