/*
 * Small builders for the plain bulletins' box drawing: padded columns, repeated box characters, a
 * row's numbered left edge and the closing line.
 */
#include "door/records/bulletin_frame.h"

namespace zandrel {

std::string Repeat(size_t count, char c) { return std::string(count, c); }

std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Place 3 gives the bar, a space and "3", and place 10 gives the bar and "10", so both edges are
// three characters wide.
std::string PlainPlace(size_t place) {
  return place < 10 ? std::string{kBoxVertical, ' '} + std::to_string(place)
                    : std::string{kBoxVertical} + std::to_string(place);
}

std::string PlainBottomLine() {
  return kBoxBottomLeft + Repeat(76, kBoxHorizontal) + kBoxBottomRight + kBulletinLineEnd;
}

}  // namespace zandrel
