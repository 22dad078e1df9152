#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "door/session/terminal.h"

namespace zandrel {

struct Session;

// The grey box right of the curve bar, rows 8-10 from column 48, where the main menu, the
// remarks, the clock's warnings and the game's questions appear. Its last column is 76: the
// lane's frame is right of it.
inline constexpr int kMessageBoxLastColumn = 76;

// One write of a message: a text at its place, in a foreground color on the box's grey. A
// message is a table of these, written in order.
struct MessageLine {
  int row;
  int column;
  int foreground;
  std::string_view text;
};

// Writes each line where it belongs, in order, as the door's usual positioned write.
void ShowMessage(Session& session, std::span<const MessageLine> lines);
void ShowMessage(Session& session, std::initializer_list<MessageLine> lines);

// A run of `count` blanks (at most a screen row), for lines that erase what a message wrote.
constexpr std::string_view Blanks(size_t count) {
  constexpr std::string_view kRow =
      "                                                                                ";
  return kRow.substr(0, count);
}

// The question before the caller leaves, in the menu and in a game alike.
inline constexpr MessageLine kAreYouSure = {8, 49, pc::kWhite,
                                            "\xC4\xC4\xC4 Are you Sure [Y/n] \xC4\xC4\xC4"};

// As much of the caller's name as fits in the box when the line starts at `column` and holds
// `other_characters` besides the name: a long name is cut, as the player panel cuts it at its
// edge, so that nothing is written over the frame.
std::string NameThatFits(std::string_view name, int column, size_t other_characters);

// Blanks the whole box.
void BlankMessageBox(Session& session);

}  // namespace zandrel
