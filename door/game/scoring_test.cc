#include "door/game/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door/game/testing/frame_steps.h"
#include "door/session/terminal.h"
#include "door/testing/door_fixture.h"
#include "door/testing/screen_writes.h"

namespace zandrel {
namespace {

// One ball of a table: the pins it knocks down and the writes that scoring it must make, in
// order, joined by " | " (empty: none).
struct Ball {
  int pins;
  std::string writes;
};

std::string Joined(const std::vector<std::string>& writes) {
  std::string joined;
  for (const std::string& w : writes) joined += (joined.empty() ? "" : " | ") + w;
  return joined;
}

class ScoringTest : public ::testing::Test {
 protected:
  ScoringTest() { fake_.MakeLocal(); }

  Door& door() { return fake_.door(); }
  GameState& game() { return fake_.door().game; }

  // Rolls one ball that knocks `pins` of the standing pins, in pin order, and returns the
  // writes that scoring it made.
  std::string Roll(int pins) {
    PrepareRack(door().game);
    const Throw thrown = KnockStanding(door().game, pins);
    fake_.ClearOutput();
    ScoreBall(door().session, door().game, thrown);
    const std::string writes = Joined(ScreenWrites(fake_.local_bytes()));
    NextBall(door().game);
    return writes;
  }

  // Plays the balls; each must make its writes, and only the last may end the game.
  void Play(const std::vector<Ball>& balls) {
    for (size_t i = 0; i < balls.size(); ++i) {
      ASSERT_FALSE(game().game_over) << "game over before ball " << i + 1;
      EXPECT_EQ(Roll(balls[i].pins), balls[i].writes) << "ball " << i + 1;
    }
    EXPECT_TRUE(game().game_over) << "the game goes on after its last ball";
  }

  FakeDoor fake_;
};

TEST_F(ScoringTest, TwelveStrikes) {
  Play({
      {10, "3;27 11/7 X | 20;70 0/7 1"},
      {10, "3;31 11/7 X | 20;70 0/7 2"},
      {10, "3;35 11/7 X | 5;26 15/7 30 | 20;70 0/7 3"},
      {10, "3;39 11/7 X | 5;30 15/7 60 | 20;70 0/7 4"},
      {10, "3;43 11/7 X | 5;34 15/7 90 | 20;70 0/7 5"},
      {10, "3;47 11/7 X | 5;37 15/7 120 | 20;70 0/7 6"},
      {10, "3;51 11/7 X | 5;41 15/7 150 | 20;70 0/7 7"},
      {10, "3;55 11/7 X | 5;45 15/7 180 | 20;70 0/7 8"},
      {10, "3;59 11/7 X | 5;49 15/7 210 | 20;70 0/7 9"},
      {10, "3;63 11/7 X | 5;53 15/7 240 | 20;70 0/7 10"},
      {10, "3;67 11/7 X | 5;57 15/7 270 | 20;70 0/7 11"},
      {10, "3;71 11/7 X | 5;61 15/7 300 | 20;70 0/7 12"},
  });
  EXPECT_EQ(game().sheet.running_total[10], 300);
  EXPECT_EQ(game().frame_no, 12);
  EXPECT_EQ(door().game.strikes, 12);
}

TEST_F(ScoringTest, AllGutters) {
  Play({
      {0, "3;25 11/7 -"}, {0, "3;27 11/7 - | 5;26 15/7 0"},
      {0, "3;29 11/7 -"}, {0, "3;31 11/7 - | 5;30 15/7 0"},
      {0, "3;33 11/7 -"}, {0, "3;35 11/7 - | 5;34 15/7 0"},
      {0, "3;37 11/7 -"}, {0, "3;39 11/7 - | 5;38 15/7 0"},
      {0, "3;41 11/7 -"}, {0, "3;43 11/7 - | 5;42 15/7 0"},
      {0, "3;45 11/7 -"}, {0, "3;47 11/7 - | 5;46 15/7 0"},
      {0, "3;49 11/7 -"}, {0, "3;51 11/7 - | 5;50 15/7 0"},
      {0, "3;53 11/7 -"}, {0, "3;55 11/7 - | 5;54 15/7 0"},
      {0, "3;57 11/7 -"}, {0, "3;59 11/7 - | 5;58 15/7 0"},
      {0, "3;61 11/7 -"}, {0, "3;63 11/7 - | 5;62 15/7 0"},
  });
  EXPECT_EQ(game().sheet.running_total[10], 0);
  EXPECT_EQ(game().frame_no, 10);
}

// A strike then 3 and 4; two strikes then a first ball of 0; totals of three digits; a spare
// in frame 10 and its one bonus ball.
TEST_F(ScoringTest, MixedGameEndingWithSpareInTenth) {
  Play({
      {10, "3;27 11/7 X | 20;70 0/7 1"},
      {3, "3;29 11/7 3"},
      {4, "3;31 11/7 4 | 5;26 15/7 17 | 5;30 15/7 24"},
      {10, "3;35 11/7 X | 20;70 0/7 2"},
      {10, "3;39 11/7 X | 20;70 0/7 3"},
      {0, "3;41 11/7 - | 5;34 15/7 44"},
      {9, "3;43 11/7 9 | 5;34 15/7 44 | 5;38 15/7 63 | 5;42 15/7 72"},
      {7, "3;45 11/7 7"},
      {3, "3;47 11/7 / | 21;70 0/7 1"},
      {10, "3;51 11/7 X | 5;46 15/7 92 | 20;70 0/7 4"},
      {5, "3;53 11/7 5"},
      {5, "3;55 11/7 / | 5;49 15/7 112 | 21;70 0/7 2"},
      {8, "3;57 11/7 8 | 5;53 15/7 130"},
      {1, "3;59 11/7 1 | 5;57 15/7 139"},
      {6, "3;61 11/7 6"},
      {4, "3;63 11/7 / | 21;70 0/7 3"},
      {7, "3;65 11/7 7 | 5;61 15/7 156"},
  });
  EXPECT_EQ(game().sheet.running_total[10], 156);
  EXPECT_EQ(game().sheet.total_written[11], 0);
  EXPECT_EQ(door().game.strikes, 4);
  EXPECT_EQ(door().game.spares, 3);
}

// Strikes in frames 9 and 10, then 6 and 3: frame 9 gets its total from the first bonus ball
// and again from the second, frame 10 from the second only.
TEST_F(ScoringTest, StrikesInNinthAndTenthThenSixAndThree) {
  Play({
      {0, "3;25 11/7 -"},
      {10, "3;27 11/7 / | 21;70 0/7 1"},
      {9, "3;29 11/7 9 | 5;26 15/7 19"},
      {0, "3;31 11/7 - | 5;30 15/7 28"},
      {1, "3;33 11/7 1"},
      {1, "3;35 11/7 1 | 5;34 15/7 30"},
      {2, "3;37 11/7 2"},
      {2, "3;39 11/7 2 | 5;38 15/7 34"},
      {3, "3;41 11/7 3"},
      {3, "3;43 11/7 3 | 5;42 15/7 40"},
      {4, "3;45 11/7 4"},
      {4, "3;47 11/7 4 | 5;46 15/7 48"},
      {5, "3;49 11/7 5"},
      {0, "3;51 11/7 - | 5;50 15/7 53"},
      {0, "3;53 11/7 -"},
      {0, "3;55 11/7 - | 5;54 15/7 53"},
      {10, "3;59 11/7 X | 20;70 0/7 1"},
      {10, "3;63 11/7 X | 20;70 0/7 2"},
      {6, "3;65 11/7 6 | 5;58 15/7 79"},
      {3, "3;67 11/7 3 | 5;58 15/7 79 | 5;62 15/7 98"},
  });
  EXPECT_EQ(game().sheet.running_total[10], 98);
  EXPECT_EQ(game().frame_no, 11);
}

// Strike in frame 10 then 6 and 4: a spare in frame 11 counts, frame 10 gets T[9] + 20, and a
// total of 101 starts one column left of frame 10's column.
TEST_F(ScoringTest, StrikeInTenthThenSixAndFour) {
  Play({
      {9, "3;25 11/7 9"},
      {0, "3;27 11/7 - | 5;26 15/7 9"},
      {9, "3;29 11/7 9"},
      {0, "3;31 11/7 - | 5;30 15/7 18"},
      {9, "3;33 11/7 9"},
      {0, "3;35 11/7 - | 5;34 15/7 27"},
      {9, "3;37 11/7 9"},
      {0, "3;39 11/7 - | 5;38 15/7 36"},
      {9, "3;41 11/7 9"},
      {0, "3;43 11/7 - | 5;42 15/7 45"},
      {9, "3;45 11/7 9"},
      {0, "3;47 11/7 - | 5;46 15/7 54"},
      {9, "3;49 11/7 9"},
      {0, "3;51 11/7 - | 5;50 15/7 63"},
      {9, "3;53 11/7 9"},
      {0, "3;55 11/7 - | 5;54 15/7 72"},
      {9, "3;57 11/7 9"},
      {0, "3;59 11/7 - | 5;58 15/7 81"},
      {10, "3;63 11/7 X | 20;70 0/7 1"},
      {6, "3;65 11/7 6"},
      {4, "3;67 11/7 / | 5;61 15/7 101 | 21;70 0/7 1"},
  });
  EXPECT_EQ(game().sheet.running_total[10], 101);
  EXPECT_EQ(door().game.spares, 1);
}

TEST_F(ScoringTest, SpareInTenthThenStrikeEndsAfterOneBall) {
  for (int frame = 1; frame <= 9; ++frame) {
    Roll(0);
    Roll(0);
  }
  Roll(5);
  Roll(5);
  EXPECT_EQ(Roll(10), "3;67 11/7 X | 5;62 15/7 20 | 20;70 0/7 1");
  EXPECT_TRUE(game().game_over);
}

TEST_F(ScoringTest, ScoreSoFarAfterStrikeInFirstFrameIsZero) {
  Roll(10);
  EXPECT_EQ(game().frame_no, 2);
  EXPECT_EQ(ScoreSoFar(door().game), 0);
}

TEST_F(ScoringTest, ScoreSoFarAfterFourOpenFramesIsTheFourthTotal) {
  for (int pins : {3, 4, 5, 2, 0, 8, 1, 1}) Roll(pins);
  EXPECT_EQ(game().frame_no, 5);
  EXPECT_EQ(ScoreSoFar(door().game), 24);
}

TEST_F(ScoringTest, ScoreSoFarSkipsFramesWaitingForBonusBalls) {
  for (int pins : {3, 4, 10, 6}) Roll(pins);
  EXPECT_EQ(game().frame_no, 3);
  EXPECT_EQ(ScoreSoFar(door().game), 7);
}

// Scoring works on a copy: the cells a ball changes come back in painting order and the sheet
// passed in is left alone.
TEST(ScoreOfTest, ASpareCountsTheNextBallAndLeavesTheSheetPassedIn) {
  using Kind = SheetCell::Kind;
  ScoreSheet sheet;
  sheet.first_ball[1] = 6;
  sheet.frame_pins[1] = 10;
  sheet.spare[1] = 1;
  sheet.balls_scored[1] = 2;
  PinRack rack;
  std::array<uint8_t, 11> hits{};
  for (int pin : {1, 2, 3, 4, 5, 6, 7}) hits[pin] = 1;

  const ScoredBall first = ScoreOf(sheet, rack, hits, 2, 1);
  EXPECT_EQ(first.sheet.first_ball[2], 7);
  EXPECT_EQ(first.sheet.running_total[1], 17);
  EXPECT_TRUE(first.sheet.total_written[1]);
  ASSERT_EQ(first.changed.size(), 2u);
  EXPECT_TRUE(first.changed[0].kind == Kind::kMark && first.changed[0].frame == 2 &&
              first.changed[0].ball == 1);
  EXPECT_TRUE(first.changed[1].kind == Kind::kTotal && first.changed[1].frame == 1);
  EXPECT_FALSE(first.game_over || first.strike || first.spare);
  EXPECT_EQ(sheet.running_total[1], 0);
  EXPECT_EQ(sheet.balls_scored[2], 0);

  rack.down = hits;
  hits = {};
  hits[8] = 1;
  const ScoredBall second = ScoreOf(first.sheet, rack, hits, 2, 2);
  EXPECT_EQ(second.sheet.running_total[2], 25);
  ASSERT_EQ(second.changed.size(), 2u);
  EXPECT_TRUE(second.changed[0].kind == Kind::kMark && second.changed[0].ball == 2);
  EXPECT_TRUE(second.changed[1].kind == Kind::kTotal && second.changed[1].frame == 2);
  EXPECT_FALSE(second.spare);
}

// The screen after a redraw over a blanked sheet equals the screen the balls left.
TEST_F(ScoringTest, RedrawRepaintsWhatTheBallsWrote) {
  // Up to the first ball of frame 5, a 0 after two strikes.
  for (int pins : {10, 3, 4, 10, 10, 0}) Roll(pins);
  const ScreenModel& screen = fake_.console.screen();
  auto sheet_rows = [&] {
    std::string cells;
    for (int row : {3, 5}) {
      for (int column = 23; column <= 79; ++column) {
        const ScreenCell& cell = screen.At(row, column);
        cells += static_cast<char>(cell.character);
        cells += static_cast<char>('A' + cell.attribute.foreground);
      }
    }
    return cells;
  };
  const std::string played = sheet_rows();
  for (int row : {3, 5}) {
    SetColorAt(door().session, 7, 0, row, 23);
    SendText(door().session, std::string(57, ' '));
  }
  ASSERT_NE(sheet_rows(), played);
  fake_.ClearOutput();

  RedrawScoreSheet(door().session, door().game);

  EXPECT_EQ(sheet_rows(), played);
  EXPECT_EQ(Joined(ScreenWrites(fake_.local_bytes())),
            "3;27 11/7 X | 5;26 15/7 17 | 3;29 11/7 3 | 3;31 11/7 4 | 5;30 15/7 24 | "
            "3;35 11/7 X | 5;34 15/7 44 | 3;39 11/7 X | 3;41 11/7 -");
}

TEST_F(ScoringTest, RedrawOfAnEmptySheetWritesNothing) {
  RedrawScoreSheet(door().session, door().game);
  EXPECT_EQ(fake_.local_bytes(), "");
}

}  // namespace
}  // namespace zandrel
