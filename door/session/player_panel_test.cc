/*
 * Checks the bytes DrawPlayerPanel sends and the screen it leaves on the fake console, against the
 * panel art followed by the expected value writes. The fixture first sets black on yellow at row
 * 22, column 12, as during a throw, then clears the output, so each test can see the panel put
 * that cursor and color back. Other cases cover the straight-roll art, fields a shorter value must
 * clear, names cut at the panel's edge, and a redraw that must match a fresh draw.
 */
#include "door/session/player_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/testing/door_fixture.h"

namespace zandrel {
namespace {

// The art's pieces back to back, as SendArt sends them.
std::string Joined(const ScreenArt& art) {
  std::string all;
  for (const std::string& piece : art) all += piece;
  return all;
}

// What SendAt sends before each value: reset, black on grey, then the cursor move to row;column.
std::string BlackOnGreyAt(int row, int column) {
  return "\x1b[0;30;47m\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

class PlayerPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.OpenLine();
    Door& d = fake.door();
    d.session.caller.first_name = "ANN";
    d.session.caller.last_name = "LEE";
    view = {"ANN LEE", "45", "187", "152", 12, 3};
    // The ball waits right of column 11 on row 22, as it does during a throw.
    SendText(d.session, "\x1b[0;30;43m\x1b[22;12H");
    fake.ClearOutput();
  }

  // The six values on rows 16 to 21, " min " after the minutes, then the fixture's rendition and
  // cursor restored.
  std::string Values() {
    return BlackOnGreyAt(16, 59) + "ANN LEE" +                              //
           BlackOnGreyAt(17, 70) + "45" + "\x1b[1;33;47m min " +            //
           BlackOnGreyAt(18, 70) + "187" + BlackOnGreyAt(19, 70) + "152" +  //
           BlackOnGreyAt(20, 70) + "12" + BlackOnGreyAt(21, 70) + "3" +     //
           "\x1b[0;30;43m\x1b[22;12H";
  }

  FakeDoor fake;
  PanelView view;
};

TEST_F(PlayerPanelTest, DrawsThePanelThenTheValuesAndPutsTheCursorBack) {
  DrawPlayerPanel(fake.door().session, view);
  EXPECT_EQ(fake.line.sent(), Joined(PlayerPanelArt()) + Values());
  EXPECT_EQ(fake.local_bytes(), fake.line.sent());
  EXPECT_EQ(fake.console.Cursor(), (CursorPosition{22, 12}));
  // The attribute is back to the black on yellow set in SetUp.
  EXPECT_EQ(fake.console.screen().attribute(), (TextAttribute{0, 6}));
}

TEST_F(PlayerPanelTest, StraightRollsAllowedShowTheOtherPanel) {
  fake.door().session.node.straight_roll_allowed = true;
  DrawPlayerPanel(fake.door().session, view);
  EXPECT_EQ(fake.line.sent(), Joined(PlayerPanelStraightArt()) + Values());
}

TEST_F(PlayerPanelTest, DrawingThePanelAgainClearsWhatALongerValueLeft) {
  const ScreenModel& screen = fake.console.screen();
  DrawPlayerPanel(fake.door().session, view);
  EXPECT_EQ(screen.Text(17, 70, 7), "45 min ");
  // The scoring writes a new count over the old one without clearing the field.
  SetColorAt(fake.door().session, 0, 7, 20, 70);
  // Writing "0" over "12" leaves "02 ": a count is written without clearing its field.
  SendText(fake.door().session, "0");
  EXPECT_EQ(screen.Text(20, 70, 3), "02 ");
  view.strikes = 0;
  // Drawing again sends the art first, which blanks the field, so only "0" remains.
  DrawPlayerPanel(fake.door().session, view);
  EXPECT_EQ(screen.Text(20, 70, 3), "0  ");
}

TEST_F(PlayerPanelTest, ANameTooLongForTheFieldIsCutAtThePanelsEdge) {
  Door& d = fake.door();
  d.session.caller.first_name = "BARTHOLOMEW";
  d.session.caller.last_name = "WINTERBOTTOM-SMYTHE";
  view.name = d.session.caller.FullName();
  DrawPlayerPanel(d.session, view);
  const ScreenModel& screen = fake.console.screen();
  // 77-59+1 = 19 characters fit: "BARTHOLOMEW" (11), a space, and "WINTERB" (7); columns 78 to 80
  // stay blank.
  EXPECT_EQ(screen.Text(16, 59, 22), "BARTHOLOMEW WINTERB   ");
  // Left of the panel's art the row below stays empty: nothing wrapped at the screen's edge.
  EXPECT_EQ(screen.Text(17, 1, 24), std::string(24, ' '));
  EXPECT_NE(
      fake.line.sent().find(BlackOnGreyAt(16, 59) + "BARTHOLOMEW WINTERB" + BlackOnGreyAt(17, 70)),
      std::string::npos);
  // Only the written value is cut; the caller's stored name is unchanged.
  EXPECT_EQ(d.session.caller.FullName(), "BARTHOLOMEW WINTERBOTTOM-SMYTHE");
}

TEST_F(PlayerPanelTest, ANameThatJustFillsTheFieldIsShownWhole) {
  view.name = "ANN LEE-ABERCROMBIE";  // "ANN " and 15 more: 19 characters
  DrawPlayerPanel(fake.door().session, view);
  // Nineteen characters fill columns 59 to 77 exactly.
  EXPECT_EQ(fake.console.screen().Text(16, 59, 20), "ANN LEE-ABERCROMBIE ");
}

// A chat or the game's redraw paints the panel again: the counts the game showed since, and the
// minutes as they are now.
TEST_F(PlayerPanelTest, ARedrawShowsTheLastViewWithTheCountsSinceAndTheMinutesNow) {
  Session& session = fake.door().session;
  DrawPlayerPanel(session, view);
  ShowStrikeCount(session, 13);
  ShowSpareCount(session, 4);
  EXPECT_TRUE(
      fake.line.sent().ends_with(BlackOnGreyAt(20, 70) + "13" + BlackOnGreyAt(21, 70) + "4"));
  // The cursor and color go back to row 22, column 12 so that the redraw restores the same place
  // as the fresh door below.
  SendText(session, "\x1b[0;30;43m\x1b[22;12H");
  // The redraw takes its minutes from minutes_left, so "44" replaces the view's "45".
  session.minutes_left = 44;
  fake.ClearOutput();
  RedrawPlayerPanel(session);
  const std::string redrawn = fake.line.sent();

  FakeDoor fresh;
  fresh.OpenLine();
  SendText(fresh.door().session, "\x1b[0;30;43m\x1b[22;12H");
  fresh.ClearOutput();
  // The fresh door draws, in one call, what the redraw should show: the counts shown since and the
  // minutes now.
  DrawPlayerPanel(fresh.door().session, {"ANN LEE", "44", "187", "152", 13, 4});
  EXPECT_EQ(redrawn, fresh.line.sent());
}

}  // namespace
}  // namespace zandrel
