#include "config/answer_input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "config/text_screen.h"
#include "platform/testing/fakes.h"

namespace zandrel {

namespace {

// Types the keys, then reads one answer that starts at (column, row) in black on light grey.
class AnswerInputTest : public ::testing::Test {
 protected:
  AnswerInputTest() : console_(output_), waiter_(clock_) {
    waiter_.OnWait([] { throw std::runtime_error("the answer was never ended with Enter"); });
  }

  std::string Answer(const std::string& keys, int column = 30, int row = 12) {
    for (char key : keys) keyboard_.Type(static_cast<uint8_t>(key));
    console_.Write(CursorTo(column, row) + Rendition(kBlack, kLightGrey));
    return ReadAnswer(console_, keyboard_, waiter_);
  }
  std::string Shown(int column, int row, int length) {
    return console_.screen().Text(row, column, length);
  }

  CapturedOutput output_;
  LocalConsole console_;
  ScriptedKeyboard keyboard_;
  FakeClock clock_;
  FakeWaiter waiter_;
};

TEST_F(AnswerInputTest, LineEditing) {
  const struct {
    const char* keys;
    const char* answer;
    const char* shown;  // from the answer's start, 6 characters
  } kCases[] = {
      {"12\r", "12", "12    "},
      {"\r", "", "      "},
      {"1x\b2\r", "12", "12    "},
      {"abc\b\b\r", "a", "a     "},
      {"\b\bab\b\b\bc\r", "c", "c     "},  // Backspace on an empty answer does nothing
      {"a\x1b\t\x01"
       "b\r",
       "ab", "ab    "},                       // other control keys are not taken
      {"RA \x82\r", "RA \x82", "RA \x82  "},  // a code page 437 character is taken
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    console_.Write(kClearScreen);
    EXPECT_EQ(Answer(c.keys), c.answer);
    EXPECT_EQ(Shown(30, 12, 6), c.shown);
  }
}

TEST_F(AnswerInputTest, ExtendedKeysAreNotTaken) {
  keyboard_.TypeExtended(72);  // up arrow
  keyboard_.TypeExtended(59);  // F1
  EXPECT_EQ(Answer("5\r"), "5");
  EXPECT_EQ(Shown(30, 12, 2), "5 ");
}

TEST_F(AnswerInputTest, EchoIsInTheCurrentColors) {
  Answer("Y\r", 63, 12);
  EXPECT_EQ(console_.screen().At(12, 63).attribute, (TextAttribute{kBlack, kLightGrey}));
}

TEST_F(AnswerInputTest, ALongAnswerRunsOnAndWrapsAndBackspaceFollowsItBack) {
  EXPECT_EQ(Answer("abcdefg\b\b\b\r", 76, 12), "abcd");
  EXPECT_EQ(Shown(76, 12, 5), "abcd ");
  EXPECT_EQ(Shown(1, 13, 3), "   ");
  EXPECT_EQ(Answer("abcdefg\r", 76, 14), "abcdefg");
  EXPECT_EQ(Shown(76, 14, 5), "abcde");
  EXPECT_EQ(Shown(1, 15, 3), "fg ");
}

TEST_F(AnswerInputTest, KeepsAtMost255Characters) {
  const std::string typed(300, 'p');
  EXPECT_EQ(Answer(typed + "\r", 1, 1), std::string(kMaxAnswerLength, 'p'));
  EXPECT_EQ(console_.Cursor(), (CursorPosition{4, 16}));  // just after the 255th character
}

}  // namespace
}  // namespace zandrel
