#pragma once

namespace zandrel {

struct Session;

// The "Player Information" box with the caller's name, time, high game, average, strikes and
// spares; the cursor is put back where it was.
void DrawPlayerPanel(Session& session);

}  // namespace zandrel
