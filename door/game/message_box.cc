/*
 * Blanks the grey message box and cuts names to the room left before its last column.
 */
#include "door/game/message_box.h"

#include <algorithm>

#include "door/session/terminal.h"

namespace zandrel {

void BlankMessageBox(Session& session) {
  for (int row = 8; row <= 10; ++row) {
    SendAt(session, pc::kWhite, pc::kGrey, row, 48, std::string(29, ' '));
  }
}

std::string NameThatFits(std::string_view name, int column, size_t other_characters) {
  // For example, column 48 with 10 other characters leaves 76 - 48 + 1 - 10 = 19 characters. A
  // negative room is clamped to 0, which gives an empty name.
  const int room = kMessageBoxLastColumn - column + 1 - static_cast<int>(other_characters);
  return std::string(name.substr(0, static_cast<size_t>(std::max(room, 0))));
}

}  // namespace zandrel
