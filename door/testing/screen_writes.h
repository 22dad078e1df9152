#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// The output of the door cut into positioned writes: each SetColorAt and the text sent after
// it up to the next one, written "row;column fg/bg text" (for example "3;27 11/7 X"), so that a
// test can compare cells, colors and their order as lines. Text between writes that is not
// preceded by a SetColorAt is kept as its own entry "? text".
std::vector<std::string> ScreenWrites(std::string_view bytes);

}  // namespace zandrel
