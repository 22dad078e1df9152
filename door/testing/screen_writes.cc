/*
 * Turns the door's byte output into readable lines for tests by finding every ColorAt sequence and
 * keeping it with the text that follows, up to the next one.
 */
#include "door/testing/screen_writes.h"

#include <regex>

#include "platform/pc_color.h"

namespace zandrel {

std::vector<std::string> ScreenWrites(std::string_view bytes) {
  // Groups: bold flag, foreground, background, row, column. Renditions with other parameters do
  // not match and remain part of the text.
  static const std::regex kColorAt("\x1b\\[([01]);3([0-7]);4([0-7])m\x1b\\[([0-9]+);([0-9]+)H");
  std::vector<std::string> writes;
  const std::string text(bytes);
  std::string pending = "? ";
  size_t at = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), kColorAt), end; it != end; ++it) {
    pending += text.substr(at, it->position() - at);
    // Skips an entry that would be "? " alone, when output starts with a ColorAt or two come back
    // to back.
    if (pending != "? ") writes.push_back(pending);
    const std::smatch& m = *it;
    // For "1;33;47m" at 18;60 this gives 6 + 8 = 14 on 7, so the entry starts "18;60 14/7 ".
    const int foreground = SwapPcAnsiColor(std::stoi(m[2])) + (m[1] == "1" ? 8 : 0);
    const int background = SwapPcAnsiColor(std::stoi(m[3]));
    pending = m[4].str() + ";" + m[5].str() + " " + std::to_string(foreground) + "/" +
              std::to_string(background) + " ";
    at = it->position() + it->length();
  }
  pending += text.substr(at);
  if (pending != "? ") writes.push_back(pending);
  return writes;
}

}  // namespace zandrel
