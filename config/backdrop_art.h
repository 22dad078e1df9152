#pragma once

#include <string_view>

namespace zandrel {

// Rulkcfg's screen behind the questions, as ANSI bytes in code page 437 (config/backdrop.ans):
// a light-shade background in white on blue, the grey title box with its shadow, and the grey
// panel holding the question box (row 12) and the help area (rows 14 to 17). It clears the
// screen first and ends with the attributes reset.
std::string_view BackdropArt();

}  // namespace zandrel
