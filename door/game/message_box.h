#pragma once

namespace zandrel {

struct Session;

// Blanks the box right of the curve bar (rows 8-10 from column 48) where the main menu, the
// remarks and the game's questions appear.
void BlankMessageBox(Session& session);

}  // namespace zandrel
