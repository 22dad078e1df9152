#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zandrel {

struct CursorPosition {
  int row = 1;     // 1-25
  int column = 1;  // 1-80
  bool operator==(const CursorPosition&) const = default;
};

// PC text attribute: foreground 0-15 (bold adds 8), background 0-7.
struct TextAttribute {
  int foreground = 7;
  int background = 0;
  bool operator==(const TextAttribute&) const = default;
};

struct ScreenCell {
  uint8_t character = ' ';
  TextAttribute attribute;
};

// An 80 x 25 text screen that interprets the byte stream the way a DOS ANSI console does:
// the door reads the cursor position from it instead of asking the terminal.
class ScreenModel {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  ScreenModel();
  void Feed(std::string_view bytes);

  CursorPosition cursor() const { return cursor_; }
  TextAttribute attribute() const { return attribute_; }
  const ScreenCell& At(int row, int column) const { return cells_[row - 1][column - 1]; }
  // Characters of a row from a column, as code page 437 bytes.
  std::string Text(int row, int column, int length) const;
  // The select-graphic-rendition sequence that re-establishes the current colors.
  std::string AttributeSequence() const;
  // The bytes that paint this whole screen on a terminal whatever it shows, and leave its
  // cursor and colors as they are here.
  std::string Repaint() const;

 private:
  void Put(uint8_t c);
  void LineFeed();
  void Erase(int from_row, int from_col, int to_row, int to_col);
  void Execute(char final, std::string_view params);
  void SelectRendition(std::string_view params);

  std::array<std::array<ScreenCell, kColumns>, kRows> cells_;
  CursorPosition cursor_;
  CursorPosition saved_;
  TextAttribute attribute_;
  bool bold_ = false;
  int base_foreground_ = 7;
  enum class Parse { kText, kEscape, kControl } parse_ = Parse::kText;
  std::string params_;
};

}  // namespace zandrel
