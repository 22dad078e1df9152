#pragma once

#include <string>

namespace zandrel {

// The PC numbers its colors blue = 1, red = 4, brown = 6, cyan = 3; ANSI swaps each pair.
// The swap is its own inverse, so this turns either numbering into the other (0-7).
constexpr int SwapPcAnsiColor(int color) {
  constexpr int kSwapped[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwapped[color & 7];
}

// The select-graphic-rendition sequence for PC colors, attributes reset first:
// ESC "[0;" ["1;" for foreground 8-15] "3f;4bm".
inline std::string Rendition(int foreground, int background) {
  return "\x1b[0;" + std::string(foreground > 7 ? "1;" : "") + "3" +
         std::to_string(SwapPcAnsiColor(foreground)) + ";4" +
         std::to_string(SwapPcAnsiColor(background)) + "m";
}

}  // namespace zandrel
