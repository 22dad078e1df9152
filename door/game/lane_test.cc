/*
 * Tests the lane drawing calls against the exact bytes sent and against the console's screen
 * model. LaneTest opens the line on a FakeDoor, and its Sent checks that the local console
 * received the same bytes as the caller before returning them. FallingPinsTest uses a
 * TranscriptDoor, whose transcript records each clock delay as "<ms>", so the pauses appear inside
 * the expected text. Expected strings are built from At, a cursor position, and one color prefix
 * per lane color.
 */
#include "door/game/lane.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "door/game/game_state.h"
#include "door/game/throw.h"
#include "door/session/terminal.h"
#include "door/testing/door_fixture.h"
#include "door/testing/transcript_door.h"

namespace zandrel {
namespace {

// The ANSI cursor-position sequence, 1-based, as SendAt emits it after the color.
std::string At(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// SetColorAt as the caller receives it, for the three colors of the lane.
std::string PinColorAt(int row, int column) { return "\x1b[1;37;43m" + At(row, column); }
// Bright white on brown is 1;37;43, black on brown is 0;30;43 and bright white on grey is 1;37;47.
// These match the pin, lane-mark and empty-bar colors used by lane.cc.
std::string MarkColorAt(int row, int column) { return "\x1b[0;30;43m" + At(row, column); }
std::string BarColorAt(int row, int column) { return "\x1b[1;37;47m" + At(row, column); }

class LaneTest : public ::testing::Test {
 protected:
  void SetUp() override { fake.OpenLine(); }
  Door& door() { return fake.door(); }
  // What the caller received; the sysop's screen must have had the same.
  std::string Sent() {
    // Every test that reads Sent also proves the sysop's screen got identical bytes.
    EXPECT_EQ(fake.local_bytes(), fake.line.sent());
    return fake.line.sent();
  }
  FakeDoor fake;
};

TEST_F(LaneTest, DrawFullRackWritesTheFourRowsOfThePinDeck) {
  DrawFullRack(door().session);
  EXPECT_EQ(Sent(), PinColorAt(2, 5) + "o   o   o   o" +      //
                        PinColorAt(3, 5) + "  o   o   o  " +  //
                        PinColorAt(4, 5) + "    o   o    " +  //
                        PinColorAt(5, 5) + "      o      ");
}

// Marks written at columns 3-4 and 18-19 of the deck rows must survive, because each deck row is
// written only across its 13 columns from column 5.
TEST_F(LaneTest, DrawFullRackLeavesTheLaneBesideTheDeckAlone) {
  const std::string marks = "\x1b[0;30;43m";
  for (int row = 2; row <= 5; ++row) {
    SendText(door().session, marks + At(row, 3) + "xx" + At(row, 18) + "yy");
  }
  DrawFullRack(door().session);
  const ScreenModel& screen = fake.console.screen();
  for (int row = 2; row <= 5; ++row) {
    EXPECT_EQ(screen.Text(row, 3, 2), "xx") << row;
    EXPECT_EQ(screen.Text(row, 18, 2), "yy") << row;
  }
  EXPECT_EQ(screen.Text(2, 5, 13), "o   o   o   o");
  // Row 5 from column 3 reads "xx", the 13 deck characters, then "yy".
  EXPECT_EQ(screen.Text(5, 3, 17), "xx      o      yy");
}

// The back-row pins stand at columns 5, 9, 13 and 17. The five gaps start at 3, 6, 10, 14 and 18
// with widths 2, 3, 3, 3 and 2, so together they cover columns 3-19 except the pin columns.
TEST_F(LaneTest, ClearLaneMarksBlanksTheBackRowRedrawsTheMarksAndEmptiesTheBar) {
  ClearLaneMarks(door().session);
  EXPECT_EQ(Sent(), MarkColorAt(2, 3) + "  " + MarkColorAt(2, 6) + "   " + MarkColorAt(2, 10) +
                        "   " + MarkColorAt(2, 14) + "   " + MarkColorAt(2, 18) + "  " +  //
                        MarkColorAt(17, 11) + "^" +                                       //
                        MarkColorAt(18, 8) + "^     ^" +                                  //
                        MarkColorAt(19, 5) + "^           ^" +                            //
                        BarColorAt(9, 26) + std::string(17, ' '));
}

// A ball at column 9 sits in pin 8's column and stays. A ball at column 12 lies in a gap and is
// blanked.
TEST_F(LaneTest, ClearLaneMarksKeepsABallStoppedInAPinColumn) {
  SendText(door().session, "\x1b[1;0;30;43m" + At(2, 9) + "O");
  SendText(door().session, "\x1b[1;0;30;43m" + At(2, 12) + "O");
  ClearLaneMarks(door().session);
  EXPECT_EQ(fake.console.screen().Text(2, 9, 1), "O");
  EXPECT_EQ(fake.console.screen().Text(2, 12, 1), " ");
}

TEST_F(LaneTest, EraseDownPinsBlanksOnlyThePinsAlreadyDown) {
  door().game.rack.down[1] = 1;
  door().game.rack.down[10] = 1;
  EraseDownPins(door().session, door().game);
  // Pins are blanked in pin order, pin 1 at (5, 11) before pin 10 at (2, 17), each with two
  // spaces.
  EXPECT_EQ(Sent(), PinColorAt(5, 11) + "  " + PinColorAt(2, 17) + "  ");
}

TEST_F(LaneTest, EraseDownPinsWithNothingDownSendsNothing) {
  EraseDownPins(door().session, door().game);
  EXPECT_EQ(Sent(), "");
}

TEST(PinCellTest, PinsStandInTheTriangle) {
  const Cell expected[] = {{5, 11}, {4, 9}, {4, 13}, {3, 7},  {3, 11},
                           {3, 15}, {2, 5}, {2, 9},  {2, 13}, {2, 17}};
  for (int pin = 1; pin <= 10; ++pin) {
    EXPECT_EQ(PinCell(pin).row, expected[pin - 1].row) << pin;
    EXPECT_EQ(PinCell(pin).column, expected[pin - 1].column) << pin;
  }
}

// The falling-pin animation with its pauses written into the transcript as "<ms>".
class FallingPinsTest : public ::testing::Test {
 protected:
  // A 40 ms delay makes each pause appear in the transcript as "<40>".
  void SetUp() override { td.door().session.anim_delay = 40; }
  void ShowFalling() { ShowFallingPins(td.door().session, rack, thrown); }
  // Four frames at the pin's cell with a pause after the first three only.
  static std::string Fall(int row, int column) {
    return PinColorAt(row, column) + "/<40>" + PinColorAt(row, column) + "\xC4\xC4<40>" +
           PinColorAt(row, column) + "\\<40>" + PinColorAt(row, column) + "  ";
  }
  TranscriptDoor td;
  PinRack rack;
  Throw thrown;
};

// The hits are set in the order 7 then 2, but pin 2 at (4, 9) falls first. Two pins at three
// pauses each make six delays.
TEST_F(FallingPinsTest, KnockedPinsFallInPinNumberOrder) {
  thrown.hits[7] = 1;
  thrown.hits[2] = 1;
  ShowFalling();
  EXPECT_EQ(td.transcript(), Fall(4, 9) + Fall(2, 5));
  EXPECT_EQ(td.fake.clock.delays(), std::vector<int>(6, 40));
}

TEST_F(FallingPinsTest, APinAlreadyDownIsNotAnimatedAgain) {
  // Pin 3 is hit but already down in the rack, so only pin 5 at (3, 11) falls.
  rack.down[3] = thrown.hits[3] = 1;
  thrown.hits[5] = 1;
  ShowFalling();
  EXPECT_EQ(td.transcript(), Fall(3, 11));
  EXPECT_EQ(td.fake.clock.delays().size(), 3u);
}

TEST_F(FallingPinsTest, NoHitAnimatesNothing) {
  // With no hit flag set nothing is sent, whatever the rack holds.
  rack.down.fill(1);
  rack.down[0] = 0;
  ShowFalling();
  EXPECT_EQ(td.transcript(), "");
  EXPECT_TRUE(td.fake.clock.delays().empty());
}

TEST_F(FallingPinsTest, AFullRackFallsPinByPinWithThreePausesEach) {
  thrown.hits.fill(1);
  ShowFalling();
  std::string expected;
  for (int pin = 1; pin <= 10; ++pin) expected += Fall(PinCell(pin).row, PinCell(pin).column);
  EXPECT_EQ(td.transcript(), expected);
  // Ten pins at three pauses each make 30 delays.
  EXPECT_EQ(td.fake.clock.delays(), std::vector<int>(30, 40));
}

TEST_F(FallingPinsTest, TheCallerSeesTheSameFramesAsTheSysop) {
  td.OpenLine();
  thrown.hits[1] = 1;
  ShowFalling();
  // The pauses reach only the transcript. The line carries just the four frames.
  EXPECT_EQ(td.fake.line.sent(), PinColorAt(5, 11) + "/" + PinColorAt(5, 11) + "\xC4\xC4" +
                                     PinColorAt(5, 11) + "\\" + PinColorAt(5, 11) + "  ");
}

}  // namespace
}  // namespace zandrel
