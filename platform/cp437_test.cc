/*
 * Checks both outcomes of Utf8ToCp437: valid UTF-8 becomes the same characters in code page 437,
 * with '?' for each one it lacks, and each kind of invalid input is rejected whole.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zandrel {
namespace {

// Covers one-, two-, three- and four-byte sequences and the empty text; characters without a code
// page 437 byte, controls included, become '?'.
TEST(Utf8ToCp437Test, ValidUtf8BecomesTheSameCharactersInCodePage437) {
  const struct {
    const char* what;
    std::string utf8;
    std::string cp437;
  } cases[] = {
      {"plain ASCII", "John Smith", "John Smith"},
      {"accents code page 437 has", "Jos\xC3\xA9 M\xC3\xBCller", "Jos\x82 M\x81ller"},
      {"capitals and sharp s",
       "\xC3\x85"
       "ngstr\xC3\xB6m Stra\xC3\x9F"
       "e",
       "\x8Fngstr\x94m Stra\xE1"
       "e"},
      {"letters code page 437 lacks", "\xC5\x81ukasz W\xC4\x85s", "?ukasz W?s"},
      {"a C1 control",
       "A\xC2\x85"
       "B",
       "A?B"},
      {"box drawing, three bytes", "\xE2\x94\x80", "\xC4"},
      {"beyond the basic plane", "\xF0\x9F\x8E\xB3", "?"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp437(c.utf8), std::optional<std::string>(c.cp437)) << c.what;
  }
}

// Each case must give nothing, not a string with '?' in it: cut sequences, overlong forms,
// surrogates, values past 0x10FFFF and lead bytes that UTF-8 never uses.
TEST(Utf8ToCp437Test, TextThatIsNotUtf8GivesNothing) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"code page 437 accents", "Jos\x82 M\x81ller"},
      {"a lone lead byte at the end", "Jos\xC3"},
      {"a lead byte before ASCII",
       "\xE1"
       "b"},
      {"a cut three-byte sequence", "\xE2\x94"},
      {"an overlong slash", "\xC0\xAF"},
      {"an overlong three-byte form", "\xE0\x80\xAF"},
      {"a surrogate", "\xED\xA0\x80"},
      {"past the last character", "\xF4\x90\x80\x80"},
      {"a byte never in UTF-8", "\xFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp437(c.bytes), std::nullopt) << c.what;
}

}  // namespace
}  // namespace zandrel
