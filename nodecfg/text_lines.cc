/*
 * Splits DOS text into lines, then reads fields from them by fixed character ranges and as
 * Val-style numbers, with a stricter whole-number reader beside them.
 */
#include "nodecfg/text_lines.h"

#include <charconv>
#include <cstdlib>

namespace zandrel {

namespace {
// Line returns a reference, so missing lines need a string that lives for the whole program.
const std::string kEmpty;
constexpr size_t kMaxLine = 255;
}  // namespace

TextLines::TextLines(std::string_view content) {
  size_t start = 0;
  // A final newline adds no empty line: "a\r\nb\n" gives "a" and "b", and empty content gives no
  // lines at all.
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    // The CR is dropped before the cut, so it never counts toward the 255.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line.substr(0, kMaxLine));
    start = end + 1;
  }
}

const std::string& TextLines::Line(size_t n) const {
  return n >= 1 && n <= lines_.size() ? lines_[n - 1] : kEmpty;
}

std::string Characters(std::string_view text, size_t first, size_t last) {
  if (first < 1 || first > text.size() || last < first) return {};
  return std::string(text.substr(first - 1, last - first + 1));
}

long ValueOf(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t j = i;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  const size_t digits_start = j;
  while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
  // Any trailing character, a trailing blank included, or more than 9 digits gives 0; nine digits
  // always fit in a long.
  if (j == digits_start || j != text.size() || j - digits_start > 9) return 0;
  return std::strtol(std::string(text.substr(i)).c_str(), nullptr, 10);
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace zandrel
