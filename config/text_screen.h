#pragma once

#include <string>
#include <string_view>

#include "platform/pc_color.h"

namespace zandrel {

// PC color numbers Rulkcfg uses.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kLightGrey = 7;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// Rulkcfg writes its text with colors that stay until changed (Rendition) and cursor moves,
// as on the PC's text screen. Positions are column first, counted from 1.
std::string CursorTo(int column, int row);
// Clears the screen and homes the cursor (a terminal's erase leaves the cursor where it was).
inline constexpr std::string_view kClearScreen = "\x1b[2J\x1b[H";

}  // namespace zandrel
