#pragma once

namespace zandrel {

struct Door;

// The "Player Information" box with the caller's name, time, high game, average, strikes and
// spares; the cursor is put back where it was.
void DrawPlayerPanel(Door& door);

}  // namespace zandrel
