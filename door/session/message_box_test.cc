#include "door/session/message_box.h"

#include <gtest/gtest.h>

#include "door/testing/door_fixture.h"

namespace zandrel {
namespace {

// The lines go out in the order of the table, not of the rows, each on the box's grey.
TEST(ShowMessageTest, WritesEachLineInTableOrder) {
  FakeDoor f;
  f.OpenLine();
  constexpr MessageLine kLines[] = {
      {9, 50, pc::kRed, "second row"},
      {8, 59, pc::kYellow, "3"},
      {10, 50, pc::kBlack, Blanks(4)},
  };
  ShowMessage(f.door().session, kLines);
  const std::string expected = ColorAt(pc::kRed, pc::kGrey, 9, 50) + "second row" +
                               ColorAt(pc::kYellow, pc::kGrey, 8, 59) + "3" +
                               ColorAt(pc::kBlack, pc::kGrey, 10, 50) + "    ";
  EXPECT_EQ(f.line.sent(), expected);
  f.ClearOutput();
  ShowMessage(f.door().session, {kLines[0], kLines[1], kLines[2]});
  EXPECT_EQ(f.line.sent(), expected);
}

// The blank covers columns 48-76 of rows 8-10 and nothing of the curve bar or the frame.
TEST(BlankMessageBoxTest, BlanksTheBoxUpToTheFrame) {
  FakeDoor f;
  f.MakeLocal();
  for (int row = 7; row <= 11; ++row) SendAt(f.door().session, 0, 0, row, 46, std::string(33, 'X'));
  BlankMessageBox(f.door().session);
  const ScreenModel& screen = f.console.screen();
  EXPECT_EQ(screen.Text(7, 46, 33), std::string(33, 'X'));
  EXPECT_EQ(screen.Text(11, 46, 33), std::string(33, 'X'));
  for (int row = 8; row <= 10; ++row) {
    EXPECT_EQ(screen.Text(row, 46, 33), "XX" + std::string(29, ' ') + "XX") << row;
    EXPECT_EQ(screen.At(row, 76).attribute, (TextAttribute{pc::kWhite, pc::kGrey})) << row;
  }
}

TEST(NameThatFitsTest, CutsTheNameAtTheBoxEdge) {
  struct {
    const char* name;
    int column;
    size_t others;
    const char* fits;
  } cases[] = {
      {"Christopher", 50, 9, "Christopher"},   // ends at 69
      {"Christopher", 50, 16, "Christopher"},  // ends at 76 exactly
      {"Christopher", 50, 17, "Christophe"},   // one too many
      {"Bartholomew", 70, 0, "Barthol"},       // seven columns left
      {"Al", 76, 1, ""},                       // no room at all
      {"Al", 76, 5, ""},                       // the other text alone overflows
      {"", 50, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameThatFits(c.name, c.column, c.others), c.fits)
        << c.name << " at " << c.column << " with " << c.others;
  }
}

}  // namespace
}  // namespace zandrel
