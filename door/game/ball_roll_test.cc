/*
 * Tests the ball animation by comparing the exact text RollBall sends with a transcript that
 * Expected builds move by move, and checks PlanRoll's cells directly. Roll clears the transcript,
 * sets a 15 ms animation delay (which appears as kWait) and rolls a throw that Curved builds from
 * a release column and a curve stop. Waits counts those pauses so that each roll's length can be
 * checked against its path.
 */
#include "door/game/ball_roll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door/game/curve_table.h"
#include "door/testing/transcript_door.h"

namespace zandrel {
namespace {

constexpr int kAnimDelay = 15;
const std::string kWait = "<15>";
// kBrown matches the lane rendition and kBlack the gutter one, as the gutter helpers below use
// them.
const std::string kBrown = "\x1b[1;0;30;43m";
const std::string kBlack = "\x1b[1;0;37;40m";

// This builds the cursor-position sequence that the roll sends before each cell, row first and
// then column.
std::string At(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}
std::string Ball(int row, int column) { return kBrown + At(row, column) + "O"; }
std::string Blank(int row, int column) { return kBrown + At(row, column) + " "; }

// What a roll is expected to send, built move by move.
class Expected {
 public:
  // previous_ is the cell to blank after the next draw; it starts at the release cell on row 22.
  explicit Expected(Cell start) : previous_(start) {}

  // Each cell drawn, a pause, the cell before it erased, a pause.
  Expected& Moves(std::initializer_list<Cell> cells) {
    for (const Cell& cell : cells) {
      // Each move adds two waits, so the 20 moves from row 21 to row 2 give the 40 of a straight
      // roll.
      text_ += Ball(cell.row, cell.column) + kWait + Blank(previous_.row, previous_.column) + kWait;
      previous_ = cell;
    }
    return *this;
  }
  // Row numbers fall as the ball moves up, so StraightUp(21, 2, 11) gives 20 moves in column 11.
  Expected& StraightUp(int from_row, int to_row, int column) {
    for (int row = from_row; row >= to_row; --row) Moves({{row, column}});
    return *this;
  }
  Expected& Text(const std::string& text) {
    text_ += text;
    return *this;
  }
  // This moves the erase point without adding text, for use after a hand-written step leaves the
  // ball somewhere Moves did not track.
  Expected& At(Cell cell) {
    previous_ = cell;
    return *this;
  }
  Expected& LeftGutter(int from_row) {
    for (int row = from_row; row >= 2; --row) {
      // The blank at column 2 leaves the cursor on column 3, so the lane-coloured blank clears the
      // lane cell beside the gutter.
      text_ += kBlack + zandrel::At(row, 2) + "O" + kWait + kBlack + zandrel::At(row, 2) + " " +
               kBrown + " " + kWait;
    }
    return *this;
  }
  Expected& RightGutter(int from_row) {
    for (int row = from_row; row >= 2; --row) {
      // On the right the lane cell at column 19 is blanked first, then the cursor returns to
      // column 20 for the gutter cell.
      text_ += kBlack + zandrel::At(row, 20) + "O" + kWait + zandrel::At(row, 19) + kBrown + " " +
               kBlack + zandrel::At(row, 20) + " " + kWait;
    }
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  Cell previous_;
};

// A throw as the curve bar hands it on.
Throw Curved(int release_column, int curve_stop) {
  // The curve comes from the real curve table, so these tests depend on its drift and hook rows
  // for each stop.
  return {.release_column = release_column, .curve_stop = curve_stop, .curve = CurveAt(curve_stop)};
}

struct Rolled {
  std::string transcript;
  Throw ball;
};

class BallRollTest : public ::testing::Test {
 protected:
  Rolled Roll(int release_column, int curve_stop) {
    td.ClearTranscript();
    Door& door = td.door();
    door.session.anim_delay = kAnimDelay;
    Throw thrown = Curved(release_column, curve_stop);
    RollBall(door.session, thrown);
    return {td.transcript(), thrown};
  }

  TranscriptDoor td;
};

int Waits(const std::string& transcript) {
  int waits = 0;
  // The search restarts one character past each match, so each pause is counted once.
  for (size_t at = transcript.find(kWait); at != std::string::npos;
       at = transcript.find(kWait, at + 1)) {
    ++waits;
  }
  return waits;
}

TEST_F(BallRollTest, StraightRollFromTheMiddle) {
  const Rolled rolled = Roll(11, 34);
  EXPECT_EQ(rolled.transcript, Expected({22, 11}).StraightUp(21, 2, 11).text());
  // The roll makes 20 moves of two waits each.
  EXPECT_EQ(Waits(rolled.transcript), 40);
  EXPECT_EQ(rolled.ball.end.row, 2);
  EXPECT_EQ(rolled.ball.end.column, 11);
  EXPECT_EQ(rolled.ball.gutter, Gutter::kNone);
}

TEST_F(BallRollTest, StrongestLeftCurveFromTheMiddleEndsInTheLeftGutter) {
  // With drift row 18 and hook row 12, the ball makes 3 straight cells and 6 drift cells, then
  // hooks from column 7. It reaches column 2 at row 7, so the lane ends at (8, 3) after 14 cells.
  // The gutter then runs rows 9 to 2: 28 + 16 = 44 waits.
  const Rolled rolled = Roll(11, 26);
  const std::string expected = Expected({22, 11})
                                   .StraightUp(21, 19, 11)
                                   .Moves({{18, 11}, {17, 10}, {16, 10}, {15, 9}, {14, 9}, {13, 8}})
                                   .Moves({{12, 7}, {11, 6}, {10, 5}, {9, 4}, {8, 3}})
                                   .LeftGutter(9)
                                   .text();
  EXPECT_EQ(rolled.transcript, expected);
  EXPECT_EQ(Waits(rolled.transcript), 44);
  EXPECT_EQ(rolled.ball.gutter, Gutter::kLeft);
  EXPECT_EQ(rolled.ball.end.row, 2);
  EXPECT_EQ(rolled.ball.end.column, 2);
}

TEST_F(BallRollTest, StrongestRightCurveStepsStraightBeforeItHooksIntoTheGutter) {
  // The right hook starts at column 14, at index 9 of the lane. The extra step blanks the cells at
  // index 7 and 8 and, after drawing, (13, 13). There are 15 lane cells, giving 30 + 1 waits, plus
  // rows 8 to 2 in the gutter for 14 more, making 45.
  const Rolled rolled = Roll(11, 42);
  const std::string expected =
      Expected({22, 11})
          .StraightUp(21, 19, 11)
          .Moves({{18, 11}, {17, 12}, {16, 12}, {15, 13}, {14, 13}, {13, 14}})
          // The step between drift and hook.
          .Text(Blank(14, 13) + kWait + Blank(13, 14) + Ball(12, 14) + kWait + Blank(13, 13) +
                kWait)
          .At({12, 14})
          .Moves({{11, 15}, {10, 16}, {9, 17}, {8, 18}, {7, 19}})
          .RightGutter(8)
          .text();
  EXPECT_EQ(rolled.transcript, expected);
  EXPECT_EQ(Waits(rolled.transcript), 45);
  EXPECT_EQ(rolled.ball.gutter, Gutter::kRight);
}

TEST_F(BallRollTest, WeakestLeftCurveStopsBesideThePins) {
  // The drift starts at row 8 and its three pairs end at row 3. The hook then has room only for
  // row 2, at column 11 - 3 - 1 = 7.
  const Rolled rolled = Roll(11, 33);
  const std::string expected = Expected({22, 11})
                                   .StraightUp(21, 9, 11)
                                   .Moves({{8, 11}, {7, 10}, {6, 10}, {5, 9}, {4, 9}, {3, 8}})
                                   .Moves({{2, 7}})
                                   .text();
  EXPECT_EQ(rolled.transcript, expected);
  EXPECT_EQ(Waits(rolled.transcript), 40);
  EXPECT_EQ(rolled.ball.end.row, 2);
  EXPECT_EQ(rolled.ball.end.column, 7);
}

TEST_F(BallRollTest, WeakestRightCurveEndsOneColumnNearerItsStart) {
  // 13 straight and 6 drift cells put the hook start at index 19. That one hook cell, (2, 14),
  // gets the extra step and its extra wait, giving 41.
  const Rolled rolled = Roll(11, 35);
  const std::string expected =
      Expected({22, 11})
          .StraightUp(21, 9, 11)
          .Moves({{8, 11}, {7, 12}, {6, 12}, {5, 13}, {4, 13}, {3, 14}})
          .Text(Blank(4, 13) + kWait + Blank(3, 14) + Ball(2, 14) + kWait + Blank(3, 13) + kWait)
          .text();
  EXPECT_EQ(rolled.transcript, expected);
  EXPECT_EQ(Waits(rolled.transcript), 41);
  EXPECT_EQ(rolled.ball.end.row, 2);
  EXPECT_EQ(rolled.ball.end.column, 14);
  EXPECT_EQ(rolled.ball.gutter, Gutter::kNone);
}

TEST_F(BallRollTest, StrongCurveNearTheEdgeLeavesTheLaneDuringTheDrift) {
  for (int stop : {26, 27}) {
    // From column 3 the second drift cell lands on column 2. That leaves 4 lane cells for 8 waits,
    // then the gutter from row 19 to 2 for 36 more, making 44.
    const Rolled rolled = Roll(3, stop);
    const std::string expected =
        Expected({22, 3}).StraightUp(21, 19, 3).Moves({{18, 3}}).LeftGutter(19).text();
    EXPECT_EQ(rolled.transcript, expected) << "stop " << stop;
    EXPECT_EQ(Waits(rolled.transcript), 44);
    EXPECT_EQ(rolled.ball.gutter, Gutter::kLeft);
  }
  // On the right the drift leaves the lane before the straight step.
  const Rolled right = Roll(19, 42);
  EXPECT_EQ(right.transcript,
            Expected({22, 19}).StraightUp(21, 19, 19).Moves({{18, 19}}).RightGutter(19).text());
  EXPECT_EQ(right.ball.gutter, Gutter::kRight);
}

TEST_F(BallRollTest, StraightRollsFromTheEdgesStayOnTheLane) {
  for (int column : {3, 19}) {
    const Rolled rolled = Roll(column, 34);
    EXPECT_EQ(rolled.transcript, Expected({22, column}).StraightUp(21, 2, column).text());
    EXPECT_EQ(rolled.ball.gutter, Gutter::kNone);
  }
}

TEST_F(BallRollTest, CurveStopsThatDifferOnlyInTheirHookRowRollAlike) {
  for (int column = kFirstReleaseColumn; column <= kLastReleaseColumn; ++column) {
    // Equal transcripts for every release column show that the differing hook rows change no cell
    // drawn.
    EXPECT_EQ(Roll(column, 32).transcript, Roll(column, 33).transcript) << "column " << column;
    EXPECT_EQ(Roll(column, 35).transcript, Roll(column, 36).transcript) << "column " << column;
  }
}

TEST_F(BallRollTest, RollsWaitFortyToFortyFiveTimes) {
  // 40 on the lane, one more for a right curve's straight step, 44 or 45 into a gutter.
  for (int column = kFirstReleaseColumn; column <= kLastReleaseColumn; ++column) {
    for (int stop = kFirstCurveStop; stop <= kLastCurveStop; ++stop) {
      const Rolled rolled = Roll(column, stop);
      const bool gutter = rolled.ball.InGutter();
      const RollPath path = PlanRoll(Curved(column, stop));
      const int expected = (gutter ? 44 : 40) + (path.right_hook_start >= 0 ? 1 : 0);
      EXPECT_EQ(Waits(rolled.transcript), expected) << "column " << column << " stop " << stop;
      if (!gutter) {
        EXPECT_EQ(rolled.ball.end.row, 2);
      }
    }
  }
}

TEST_F(BallRollTest, PlannedPathOfTheWorkedExamples) {
  // The curve is given directly, so these numbers do not depend on the table.
  const RollPath left = PlanRoll({.release_column = 11, .curve_stop = 26, .curve = Curve{18, 12}});
  ASSERT_EQ(left.lane.size(), 14u);
  EXPECT_EQ(left.lane.back().row, 8);
  EXPECT_EQ(left.lane.back().column, 3);
  EXPECT_EQ(left.gutter_column, 2);
  EXPECT_EQ(left.right_hook_start, -1);

  // Rows 21 to 9 give 13 straight cells and the drift gives 6, so the hook starts at index 19. Its
  // one cell on row 2 ends the 20-cell lane with no gutter.
  const RollPath right = PlanRoll({.release_column = 11, .curve_stop = 35, .curve = Curve{8, 2}});
  ASSERT_EQ(right.lane.size(), 20u);
  EXPECT_EQ(right.gutter_column, 0);
  ASSERT_EQ(right.right_hook_start, 19);
  EXPECT_EQ(right.lane[19].row, 2);
  EXPECT_EQ(right.lane[19].column, 14);
}

}  // namespace
}  // namespace zandrel
