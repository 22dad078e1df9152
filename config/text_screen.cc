/*
 * Builds the ANSI cursor-move sequence, which takes the row before the column.
 */
#include "config/text_screen.h"

namespace zandrel {

std::string CursorTo(int column, int row) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace zandrel
