/*
 * Checks line splitting, the 255-character cut, character ranges and how strictly ValueOf reads
 * numbers.
 */
#include "nodecfg/text_lines.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(TextLinesTest, CrLfAndLfLinesAndMissingLinesReadEmpty) {
  const TextLines lines("one\r\ntwo\nthree");
  EXPECT_EQ(lines.Line(1), "one");
  EXPECT_EQ(lines.Line(2), "two");
  EXPECT_EQ(lines.Line(3), "three");
  EXPECT_EQ(lines.Line(4), "");
  EXPECT_EQ(lines.Line(0), "");
}

TEST(TextLinesTest, LongLinesAreCutAt255) {
  // The cut happens after splitting, so the next line is still found.
  const TextLines lines(std::string(300, 'x') + "\r\nnext\r\n");
  EXPECT_EQ(lines.Line(1).size(), 255u);
  EXPECT_EQ(lines.Line(2), "next");
}

TEST(TextLinesTest, CharactersTakesWhatExists) {
  EXPECT_EQ(Characters("COMCOM1", 1, 4), "COMC");
  EXPECT_EQ(Characters("ab", 1, 4), "ab");
  // A start past the end of the text gives an empty string.
  EXPECT_EQ(Characters("ab", 3, 52), "");
  EXPECT_EQ(Characters("", 1, 1), "");
}

TEST(TextLinesTest, ValueOfReadsWholeNumbersOnly) {
  struct {
    const char* text;
    long value;
  } cases[] = {{"12", 12}, {" 30", 30}, {"x", 0},     {"", 0},       {"3x", 0},
               {"-5", -5}, {"+7", 7},   {"30 ", 0},  {"1800", 1800}, {"45000", 45000}};
  for (const auto& c : cases) EXPECT_EQ(ValueOf(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace zandrel
