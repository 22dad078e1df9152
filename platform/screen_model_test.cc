/*
 * Feeds short ANSI streams to a fresh ScreenModel and checks cursor, cells and colors in PC
 * numbering.
 */
#include "platform/screen_model.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(ScreenModelTest, CursorPositionAndColors) {
  ScreenModel screen;
  screen.Feed("\x1b[1;37;47m\x1b[8;49HAB");
  EXPECT_EQ(screen.cursor(), (CursorPosition{8, 51}));
  EXPECT_EQ(screen.At(8, 49).character, 'A');
  // Bold white on white: 37 gives 7 plus 8 for bold, and 47 gives 7.
  EXPECT_EQ(screen.At(8, 50).attribute, (TextAttribute{15, 7}));
  screen.Feed("\x1b[1;0;30;43mO");  // the reset in the middle drops the bold
  EXPECT_EQ(screen.At(8, 51).attribute, (TextAttribute{0, 6}));
}

TEST(ScreenModelTest, WrapsAtColumnEightyLikeAnAnsiConsole) {
  ScreenModel screen;
  screen.Feed("\x1b[3;79Hxy");
  EXPECT_EQ(screen.cursor(), (CursorPosition{4, 1}));
  screen.Feed("z");
  EXPECT_EQ(screen.At(4, 1).character, 'z');
}

TEST(ScreenModelTest, SaveRestoreMovesAndClear) {
  ScreenModel screen;
  screen.Feed("\x1b[5;5H\x1b[s\x1b[10;10H\x1b[2B\x1b[3C\x1b[1D");
  // Row 10 down 2 is 12; column 10 right 3 and left 1 is 12.
  EXPECT_EQ(screen.cursor(), (CursorPosition{12, 12}));
  screen.Feed("\x1b[u");
  EXPECT_EQ(screen.cursor(), (CursorPosition{5, 5}));
  screen.Feed("q\x1b[2J");
  EXPECT_EQ(screen.cursor(), (CursorPosition{1, 1}));
  EXPECT_EQ(screen.At(5, 5).character, ' ');
}

TEST(ScreenModelTest, ScrollsAtTheBottom) {
  ScreenModel screen;
  screen.Feed("\x1b[2;1Htop\x1b[25;1H\r\n");
  EXPECT_EQ(screen.Text(1, 1, 3), "top");
  // The line feed on row 25 scrolls, so "top" rises from row 2 to row 1 and the cursor stays on
  // row 25.
  EXPECT_EQ(screen.cursor(), (CursorPosition{25, 1}));
}

TEST(ScreenModelTest, AttributeSequenceReestablishesColors) {
  ScreenModel screen;
  screen.Feed("\x1b[1;33;44m");
  ScreenModel copy;
  copy.Feed(screen.AttributeSequence());
  EXPECT_EQ(copy.attribute(), screen.attribute());
  // ANSI 33 is PC color 6, plus 8 for bold; ANSI 44 is PC color 1.
  EXPECT_EQ(screen.attribute(), (TextAttribute{14, 1}));
}

}  // namespace
}  // namespace zandrel
