/*
 * Writes tables of MessageLine through SendAt, each line on the box's grey, and cuts a name to the
 * room left in the box.
 */
#include "door/session/message_box.h"

#include <algorithm>

namespace zandrel {

namespace {

// Three rows of 29 blanks from column 48 cover columns 48 to 76, the last column of the box.
constexpr MessageLine kBlankBox[] = {
    {8, 48, pc::kWhite, Blanks(29)},
    {9, 48, pc::kWhite, Blanks(29)},
    {10, 48, pc::kWhite, Blanks(29)},
};

}  // namespace

void ShowMessage(Session& session, std::span<const MessageLine> lines) {
  for (const MessageLine& line : lines) {
    SendAt(session, line.foreground, pc::kGrey, line.row, line.column, line.text);
  }
}

void ShowMessage(Session& session, std::initializer_list<MessageLine> lines) {
  ShowMessage(session, std::span<const MessageLine>(lines.begin(), lines.size()));
}

void BlankMessageBox(Session& session) { ShowMessage(session, kBlankBox); }

std::string NameThatFits(std::string_view name, int column, size_t other_characters) {
  // Room left from `column` to the last column, less the other text. Example: column 50 with 17
  // other characters gives 76-50+1-17 = 10, so "Christopher" becomes "Christophe". A negative room
  // is clamped to 0 and gives "".
  const int room = kMessageBoxLastColumn - column + 1 - static_cast<int>(other_characters);
  return std::string(name.substr(0, static_cast<size_t>(std::max(room, 0))));
}

}  // namespace zandrel
