#pragma once

#include <string>
#include <string_view>

namespace zandrel {

struct Session;

// The box's last column: the lane's frame is right of it.
inline constexpr int kMessageBoxLastColumn = 76;

// As much of the caller's name as fits in the box when the line starts at `column` and holds
// `other_characters` besides the name: a long name is cut, as the player panel cuts it at its
// edge, so that nothing is written over the frame.
std::string NameThatFits(std::string_view name, int column, size_t other_characters);

// Blanks the box right of the curve bar (rows 8-10 from column 48) where the main menu, the
// remarks and the game's questions appear.
void BlankMessageBox(Session& session);

}  // namespace zandrel
