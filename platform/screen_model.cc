/*
 * Interprets a byte stream with a three-state parser: text bytes go to Put, ESC [ collects
 * parameters until the next other byte, which Execute takes as the final byte, and ESC followed by
 * anything but '[' is dropped together with that byte. Cells are written, erased and scrolled in
 * the current attribute, which SelectRendition derives from the bold flag and the base foreground;
 * Repaint turns the cells back into bytes.
 */
#include "platform/screen_model.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/pc_color.h"

namespace zandrel {

namespace {

// Splits on ';' with an empty field as -1 and each field capped at 9999, skipping characters such
// as '?'; "1;;33" gives {1, -1, 33} and an empty string {-1}.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out;
  int value = 0;
  bool any = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 9999);
      any = true;
    } else if (c == ';') {
      out.push_back(any ? value : -1);
      value = 0;
      any = false;
    }
  }
  out.push_back(any ? value : -1);
  return out;
}

// Zero, empty and missing parameters all take the fallback, so ESC[0;0H homes the cursor just as
// ESC[H does.
int Param(const std::vector<int>& p, size_t i, int fallback) {
  return i < p.size() && p[i] > 0 ? p[i] : fallback;
}
}  // namespace

ScreenModel::ScreenModel() { Erase(1, 1, kRows, kColumns); }

void ScreenModel::Feed(std::string_view bytes) {
  for (char ch : bytes) {
    const auto c = static_cast<uint8_t>(ch);
    switch (parse_) {
      case Parse::kText:
        if (c == 27) {
          parse_ = Parse::kEscape;
        } else {
          Put(c);
        }
        break;
      case Parse::kEscape:
        if (c == '[') {
          parse_ = Parse::kControl;
          params_.clear();
        } else {
          parse_ = Parse::kText;
        }
        break;
      case Parse::kControl:
        if ((c >= '0' && c <= '9') || c == ';' || c == '?' || c == '=') {
          // Past 64 characters the parameters are dropped, but the sequence still runs on to its
          // final byte.
          if (params_.size() < 64) params_.push_back(static_cast<char>(c));
        } else {
          parse_ = Parse::kText;
          Execute(static_cast<char>(c), params_);
        }
        break;
    }
  }
}

void ScreenModel::Put(uint8_t c) {
  switch (c) {
    case '\r':
      cursor_.column = 1;
      return;
    case '\n':
      LineFeed();
      return;
    case 8:
      if (cursor_.column > 1) --cursor_.column;
      return;
    case 7:
      return;
    default:
      break;
  }
  // Control bytes other than the four handled above are stored as characters.
  cells_[cursor_.row - 1][cursor_.column - 1] = ScreenCell{c, attribute_};
  // Wraps as soon as column 80 is written rather than on the next character: "xy" from row 3
  // column 79 leaves the cursor at row 4 column 1.
  if (++cursor_.column > kColumns) {
    cursor_.column = 1;
    LineFeed();
  }
}

void ScreenModel::LineFeed() {
  if (cursor_.row < kRows) {
    ++cursor_.row;
    return;
  }
  // Scrolls by moving rows 2-25 up one place and blanking the bottom row in the current colors.
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  Erase(kRows, 1, kRows, kColumns);
}

void ScreenModel::Erase(int from_row, int from_col, int to_row, int to_col) {
  for (int r = from_row; r <= to_row; ++r) {
    const int first = r == from_row ? from_col : 1;
    const int last = r == to_row ? to_col : kColumns;
    for (int col = first; col <= last; ++col) cells_[r - 1][col - 1] = ScreenCell{' ', attribute_};
  }
}

void ScreenModel::Execute(char final, std::string_view params) {
  const std::vector<int> p = Numbers(params);
  switch (final) {
    case 'H':
    case 'f':
      cursor_.row = std::clamp(Param(p, 0, 1), 1, kRows);
      cursor_.column = std::clamp(Param(p, 1, 1), 1, kColumns);
      break;
    case 'A':
      cursor_.row = std::max(1, cursor_.row - Param(p, 0, 1));
      break;
    case 'B':
      cursor_.row = std::min(kRows, cursor_.row + Param(p, 0, 1));
      break;
    case 'C':
      cursor_.column = std::min(kColumns, cursor_.column + Param(p, 0, 1));
      break;
    case 'D':
      cursor_.column = std::max(1, cursor_.column - Param(p, 0, 1));
      break;
    case 's':
      saved_ = cursor_;
      break;
    case 'u':
      cursor_ = saved_;
      break;
    case 'J':
      // Only mode 2 clears; ESC[J and ESC[1J leave the screen as it is. The cursor goes home,
      // which is the default CursorPosition.
      if (Param(p, 0, 0) == 2) {
        Erase(1, 1, kRows, kColumns);
        cursor_ = CursorPosition{};
      }
      break;
    case 'K':
      // The parameter is not read: every K erases from the cursor to the end of the row.
      Erase(cursor_.row, cursor_.column, cursor_.row, kColumns);
      break;
    case 'm':
      SelectRendition(params);
      break;
    default:
      break;
  }
}

void ScreenModel::SelectRendition(std::string_view params) {
  for (int n : Numbers(params)) {
    // An empty field counts here as 0, so ESC[m resets too.
    if (n <= 0) {
      bold_ = false;
      base_foreground_ = 7;
      attribute_.background = 0;
    } else if (n == 1) {
      bold_ = true;
    } else if (n >= 30 && n <= 37) {
      base_foreground_ = SwapPcAnsiColor(n - 30);
    } else if (n >= 40 && n <= 47) {
      attribute_.background = SwapPcAnsiColor(n - 40);
    }
  }
  // The foreground is derived once after all fields: "1;0;30;43" ends at foreground 0 on 6, the
  // reset having dropped the bold, and "1;33" gives 6 + 8 = 14.
  attribute_.foreground = base_foreground_ + (bold_ ? 8 : 0);
}

std::string ScreenModel::Text(int row, int column, int length) const {
  std::string out;
  for (int col = column; col < column + length && col <= kColumns; ++col) {
    out.push_back(static_cast<char>(At(row, col).character));
  }
  return out;
}

std::string ScreenModel::AttributeSequence() const {
  return Rendition(attribute_.foreground, attribute_.background);
}

std::string ScreenModel::Repaint() const {
  std::string bytes;
  for (int row = 1; row <= kRows; ++row) {
    bytes += "\x1b[" + std::to_string(row) + ";1H";
    int columns = kColumns;
    if (row == kRows) {
      // A character in the last cell would scroll an ANSI console: the cell is erased instead.
      const TextAttribute last = cells_[row - 1][kColumns - 1].attribute;
      bytes += Rendition(last.foreground, last.background) + "\x1b[K";
      --columns;
    }
    std::optional<TextAttribute> shown;
    for (int column = 1; column <= columns; ++column) {
      const ScreenCell& cell = cells_[row - 1][column - 1];
      // Each row starts with no attribute shown, so its first cell always sends a rendition; later
      // cells send one only when the colors change.
      if (cell.attribute != shown) {
        bytes += Rendition(cell.attribute.foreground, cell.attribute.background);
        shown = cell.attribute;
      }
      // A control byte the model kept would act on the terminal: it is shown blank.
      bytes += cell.character < 0x20 ? ' ' : static_cast<char>(cell.character);
    }
  }
  return bytes + "\x1b[" + std::to_string(cursor_.row) + ";" + std::to_string(cursor_.column) +
         "H" + AttributeSequence();
}

}  // namespace zandrel
