#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// A DOS text file as the door reads it: lines end in CR LF or LF, each is taken as at most
// 255 characters (the rest of a longer line is skipped), and lines past the end read empty.
class TextLines {
 public:
  explicit TextLines(std::string_view content);
  // Line n, counted from 1.
  const std::string& Line(size_t n) const;
  size_t count() const { return lines_.size(); }

 private:
  std::vector<std::string> lines_;
};

// Characters a to b (from 1) of a text, as much of the range as exists.
std::string Characters(std::string_view text, size_t first, size_t last);

// The whole number at the start of a text as Pascal's Val reads it after leading blanks:
// an optional sign and digits; anything else in the text makes it 0.
long ValueOf(std::string_view text);

// A whole decimal number and nothing else, for texts that must be exact (a descriptor, a
// setting): nullopt for "", " 5", "5x", "1e3" or a number too large for an int.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace zandrel
