#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

struct Door;

inline constexpr std::string_view kCsi = "\x1b[";
// Light grey on black and an empty screen: how the door leaves the caller's terminal.
inline constexpr std::string_view kClearToGreyOnBlack = "\x1b[0;37;40m\x1b[2J";

// A fixed ANSI picture: pieces of at most 255 characters, each sent with one SendText.
using ScreenArt = std::vector<std::string>;

// Writes a text to the sysop's screen and, unless the session is local, queues it for the
// caller; a lost carrier ends the program through the error log.
void SendText(Door& door, std::string_view text);

// One sequence that sets PC colours (foreground 0-15, background 0-7) and places the cursor.
std::string ColorAt(int foreground, int background, int row, int column);
void SetColorAt(Door& door, int foreground, int background, int row, int column);

void SendArt(Door& door, const ScreenArt& art);

// Remembers the cursor of the sysop's screen, which mirrors the caller's, and puts it back
// with black on brown as the current colour.
struct SavedCursor {
  int row;
  int column;
};
SavedCursor RememberCursor(Door& door);
void RestoreCursor(Door& door, SavedCursor saved);

}  // namespace zandrel
