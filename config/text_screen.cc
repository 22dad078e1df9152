#include "config/text_screen.h"

namespace zandrel {

namespace {
// PC colours 0-7 in ANSI order (the PC swaps red and blue, cyan and brown); 8-15 are bold.
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

std::string Colours(int foreground, int background) {
  return "\x1b[0;" + std::string(foreground > 7 ? "1;" : "") + "3" +
         std::to_string(kPcToAnsi[foreground & 7]) + ";4" +
         std::to_string(kPcToAnsi[background & 7]) + "m";
}

std::string CursorTo(int column, int row) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace zandrel
