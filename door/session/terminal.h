#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

struct Session;

inline constexpr std::string_view kCsi = "\x1b[";
// Light grey on black and an empty screen: how the door leaves the caller's terminal.
inline constexpr std::string_view kClearToGreyOnBlack = "\x1b[0;37;40m\x1b[2J";

// The PC's sixteen colors by name: 0-7 for backgrounds, 8-15 the bright foregrounds.
namespace pc {
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5,
                     kBrown = 6, kGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10,
                     kLightCyan = 11, kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;
}  // namespace pc

// The sequence that moves the cursor to a row and column (from 1).
std::string CursorTo(int row, int column);
// A select-graphic-rendition sequence with the parameters given as the door sends them, for
// colors that the PC numbering does not make ("1;0;30;43", "0;1;37;47").
std::string Rendition(std::string_view parameters);

// A fixed ANSI picture: pieces of at most 255 characters, each sent with one SendText.
using ScreenArt = std::vector<std::string>;

// Writes a text to the sysop's screen and, unless the session is local, queues it for the
// caller. A caller found gone is noted (see hang_up.h) and nothing more is written.
void SendText(Session& session, std::string_view text);

// One sequence that sets PC colors (foreground 0-15, background 0-7) and places the cursor.
std::string ColorAt(int foreground, int background, int row, int column);
void SetColorAt(Session& session, int foreground, int background, int row, int column);
// SetColorAt, then the text: the door's usual write.
void SendAt(Session& session, int foreground, int background, int row, int column,
            std::string_view text);

void SendArt(Session& session, const ScreenArt& art);

// Remembers the cursor of the sysop's screen, which mirrors the caller's, and puts it back
// with black on brown as the current color.
struct SavedCursor {
  int row;
  int column;
};
SavedCursor RememberCursor(Session& session);
void RestoreCursor(Session& session, SavedCursor saved);

}  // namespace zandrel
