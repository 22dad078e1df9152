#pragma once

#include <string>

namespace zandrel {

// The plain-text bulletins' frame, shared by the door's and the league's: code page 437 box
// characters, CR LF line ends and space-padded columns, so both draw their boxes alike.
inline constexpr char kBulletinLineEnd[] = "\r\n";
inline constexpr char kBoxHorizontal = '\xC4', kBoxVertical = '\xB3', kBoxTopLeft = '\xDA',
                      kBoxTopRight = '\xBF', kBoxBottomLeft = '\xC0', kBoxBottomRight = '\xD9',
                      kBoxSquare = '\xFE', kBoxUpperHalf = '\xDF';

std::string Repeat(size_t count, char c);

// The text with spaces after it up to `width`; a longer text stays whole.
std::string PadTo(std::string text, size_t width);

// The left edge of a table row and its place number, right-aligned in two columns.
std::string PlainPlace(size_t place);

// The frame's last line, 76 wide inside its corners, with its line end.
std::string PlainBottomLine();

}  // namespace zandrel
