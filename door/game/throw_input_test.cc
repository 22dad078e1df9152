/*
 * Drives TakeThrow and RunCurveBar against a TranscriptDoor. Its fake keyboard and line are loaded
 * with keys ahead of each call, and its transcript records every byte sent, so each test compares
 * exact screen output. SetUp gives every test a bar delay of 65 and a clock with 30 minutes left.
 * The tests cover the column limits, keys ignored or barred, the comments toggle, the quit
 * question, the order of a redraw, and how the bar reads one key per cell.
 */
#include "door/game/throw_input.h"

#include <gtest/gtest.h>

#include <string>

#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/testing/transcript_door.h"

namespace zandrel {
namespace {

// The lane rendition that precedes every ball move.
const std::string kBrown = "\x1b[1;0;30;43m";

// A cursor-position escape for the given row and column.
std::string At(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// The ball drawn at column 11 with the cursor beside it, as every throw starts.
const std::string kBallAtStart = At(22, 11) + kBrown + "O" + At(22, 12);

class ThrowInputTest : public ::testing::Test {
 protected:
  // A game's throw, with time left on the clock.
  void SetUp() override {
    // Each pause shows in the transcript as its milliseconds in angle brackets, so every bar cell
    // ends in <65>.
    door().session.bar_delay = 65;
    StartClockWithMinutesLeft(door(), 30);
  }
  Door& door() { return td.door(); }
  void Type(const char* keys) { td.fake.keyboard.TypeText(keys); }

  TranscriptDoor td;
};

TEST_F(ThrowInputTest, FourMovesLeftDownToColumn3AndNoFurther) {
  // Eleven "4"s from column 11 make only eight moves, down to column 3. The last three are
  // ignored, "6" steps back to 4, and the space throws from 4.
  Type("444444444446 ");
  const Release release = TakeThrow(door().session, door().game);
  EXPECT_EQ(release.choice, ThrowChoice::kThrow);
  EXPECT_EQ(release.thrown.release_column, 4);
  EXPECT_EQ(release.thrown.end.column, 4);
  // Eight moves, then nothing until "6" moves it back to column 4.
  std::string expected = kBallAtStart;
  for (int column = 11; column > 3; --column) {
    // A left move draws "O " one cell to the left, then puts the cursor back on the old column.
    expected += kBrown + At(22, column - 1) + "O " + At(22, column);
  }
  // The closing "6" writes " O" at column 3, moving the ball to 4.
  expected += kBrown + At(22, 3) + " O";
  EXPECT_EQ(td.transcript(), expected);
}

TEST_F(ThrowInputTest, SixMovesRightUpToColumn19AndNoFurther) {
  // Thirteen "6"s make eight moves, from 11 to 19; the other five are ignored.
  Type("6666666666666 ");
  EXPECT_EQ(TakeThrow(door().session, door().game).thrown.release_column, 19);
  std::string expected = kBallAtStart;
  for (int column = 11; column < 19; ++column) expected += kBrown + At(22, column) + " O";
  EXPECT_EQ(td.transcript(), expected);
}

TEST_F(ThrowInputTest, OtherKeysAreIgnoredWithoutOutput) {
  // "x", "8", Enter, "[", "a" and "b" send nothing; the space releases at the start column.
  Type("x8\r[ab ");
  EXPECT_EQ(TakeThrow(door().session, door().game).thrown.release_column, 11);
  EXPECT_EQ(td.transcript(), kBallAtStart);
}

TEST_F(ThrowInputTest, FiveIsIgnoredUnlessStraightRollsAreAllowed) {
  // In the first throw "5" is ignored, and "4" then "6" bring the ball back to 11. In the second,
  // "4" then "5" release a straight roll at 10.
  Type("546 ");
  const Release spaced = TakeThrow(door().session, door().game);
  EXPECT_EQ(spaced.choice, ThrowChoice::kThrow);
  EXPECT_EQ(spaced.thrown.release_column, 11);

  door().session.node.straight_roll_allowed = true;
  td.ClearTranscript();
  Type("45");
  const Release straight = TakeThrow(door().session, door().game);
  EXPECT_EQ(straight.choice, ThrowChoice::kStraightRoll);
  EXPECT_EQ(straight.thrown.release_column, 10);
}

TEST_F(ThrowInputTest, FiveFillsTheBarToTheStraightMarkByItself) {
  door().session.node.straight_roll_allowed = true;
  Type("5 ");  // a space typed ahead is not read
  Release release = TakeThrow(door().session, door().game);
  // A curve is set beforehand so the test can see the straight stop clear it.
  release.thrown.curve = Curve{13, 7};
  td.ClearTranscript();
  RunCurveBar(door().session, release.choice, release.thrown, KeyWatch::kGame);
  EXPECT_EQ(release.thrown.curve_stop, 34);
  EXPECT_EQ(release.thrown.curve, std::nullopt);
  std::string expected;
  // With a straight roll the bar draws nine cells, row 9 columns 26 to 34, without reading a key.
  for (int column = 26; column <= 34; ++column) {
    expected += At(9, column) + "\x1b[0;37;40m\xB0<65>";
  }
  EXPECT_EQ(td.transcript(), expected);
  // The space typed ahead is still waiting, so the bar never read the keyboard.
  EXPECT_TRUE(td.fake.keyboard.KeyWaiting());
}

TEST_F(ThrowInputTest, ASpaceTypedAheadStopsTheBarAtItsFirstCell) {
  // The first space releases and the second is read at the bar's first cell, so the bar stops at
  // 26 after one cell.
  Type("  ");
  Throw thrown = TakeThrow(door().session, door().game).thrown;
  td.ClearTranscript();
  RunCurveBar(door().session, ThrowChoice::kThrow, thrown, KeyWatch::kGame);
  EXPECT_EQ(thrown.curve_stop, 26);
  EXPECT_EQ(thrown.curve, (Curve{18, 12}));
  EXPECT_EQ(td.transcript(), At(9, 26) + "\x1b[0;37;40m\xB0<65>");
}

TEST_F(ThrowInputTest, ABarLeftToRunStopsAt42) {
  Type(" ");
  Throw thrown = TakeThrow(door().session, door().game).thrown;
  td.ClearTranscript();
  RunCurveBar(door().session, ThrowChoice::kThrow, thrown, KeyWatch::kGame);
  EXPECT_EQ(thrown.curve_stop, 42);
  EXPECT_EQ(thrown.curve, (Curve{18, 12}));
  std::string expected;
  // With no key, the bar runs all 17 cells, from 26 to 42.
  for (int column = 26; column <= 42; ++column) {
    expected += At(9, column) + "\x1b[0;37;40m\xB0<65>";
  }
  EXPECT_EQ(td.transcript(), expected);
}

TEST_F(ThrowInputTest, EachCellOfTheBarReadsOneKey) {
  struct {
    const char* keys_during_bar;
    int curve_stop;
    std::optional<Curve> curve;
    size_t keys_left;
  } cases[] = {
      {"abc ", 29, Curve{15, 8}, 0},
      {"xxxxxxxx ", 34, std::nullopt, 0},  // the straight stop
      {"xxxxxxxxx ", 35, Curve{8, 2}, 0},
      {"abcd", 42, Curve{18, 12}, 0},
      {"xxxxxxxxxxxxxxxxxxxxx", 42, Curve{18, 12}, 4},
  };
  for (const auto& c : cases) {
    Type(" ");
    Type(c.keys_during_bar);
    Throw thrown = TakeThrow(door().session, door().game).thrown;
    // A curve is preset that a straight stop must clear.
    thrown.curve = Curve{15, 8};  // what a straight stop must not keep
    RunCurveBar(door().session, ThrowChoice::kThrow, thrown, KeyWatch::kGame);
    EXPECT_EQ(thrown.curve_stop, c.curve_stop) << c.keys_during_bar;
    EXPECT_EQ(thrown.curve, c.curve) << c.keys_during_bar;
    size_t keys_left = 0;
    // Draining the keyboard counts the leftovers and leaves it empty for the next case.
    for (; td.fake.keyboard.KeyWaiting(); ++keys_left) td.fake.keyboard.ReadKey();
    EXPECT_EQ(keys_left, c.keys_left) << c.keys_during_bar;
  }
}

TEST_F(ThrowInputTest, TheBarTakesTheCallersLineAndTheLocalKeyWins) {
  td.OpenLine();
  td.fake.line.Type(" ");
  Throw first = TakeThrow(door().session, door().game).thrown;
  // The caller's space and a local key in the same poll: the local key replaces it.
  td.fake.line.Type(" ");
  // The local "x" replaces the caller's space in the same poll, so the bar runs to 42 and the
  // keyboard ends empty.
  Type("x");
  RunCurveBar(door().session, ThrowChoice::kThrow, first, KeyWatch::kGame);
  EXPECT_EQ(first.curve_stop, 42);
  EXPECT_FALSE(td.fake.keyboard.KeyWaiting());

  // Two spaces from the caller alone: one releases, and the other stops the bar at its first cell,
  // 26.
  td.fake.line.Type("  ");
  Throw second = TakeThrow(door().session, door().game).thrown;
  RunCurveBar(door().session, ThrowChoice::kThrow, second, KeyWatch::kGame);
  EXPECT_EQ(second.curve_stop, 26);
}

TEST_F(ThrowInputTest, TheBarNeitherWaitsNorOpensTheChat) {
  Type(" ");
  Throw thrown = TakeThrow(door().session, door().game).thrown;
  td.fake.keyboard.TypeExtended(46);  // the sysop's Alt-C
  td.ClearTranscript();
  RunCurveBar(door().session, ThrowChoice::kThrow, thrown, KeyWatch::kGame);
  EXPECT_EQ(thrown.curve_stop, 42);
  // The bar never waited for input.
  EXPECT_EQ(td.fake.waiter.waits(), 0);
  EXPECT_EQ(td.transcript().find("Chat"), std::string::npos);
  // Exactly 17 cells were sent and nothing else.
  EXPECT_EQ(td.transcript().size(), 17 * (At(9, 26) + "\x1b[0;37;40m\xB0<65>").size());
}

TEST_F(ThrowInputTest, CommentsKeyTogglesWithItsTextsFor1500Ms) {
  door().game.comments_on = true;
  // Starting with comments on, "6" moves the ball to 12. "c" turns comments off and shows
  // INACTIVE; "C" turns them back on and shows ACTIVE; the space throws from 12.
  Type("6cC ");
  const Release release = TakeThrow(door().session, door().game);
  EXPECT_TRUE(door().game.comments_on);
  const auto toggle = [](const char* state) {
    // Each toggle shows the notice, pauses 1500 ms, blanks 25 cells, and puts the cursor at 13,
    // beside the ball at 12.
    return ColorAt(15, 7, 8, 49) + "Comments are now " + ColorAt(14, 7, 8, 66) + state + "<1500>" +
           ColorAt(15, 7, 8, 49) + std::string(25, ' ') + ColorAt(0, 6, 22, 13);
  };
  EXPECT_EQ(td.transcript(),
            kBallAtStart + kBrown + At(22, 11) + " O" + toggle("INACTIVE") + toggle("ACTIVE"));
  EXPECT_EQ(release.thrown.release_column, 12);
}

TEST_F(ThrowInputTest, CommentsKeyWorksWhilePractising) {
  door().game.practising = true;
  Type("c ");
  TakeThrow(door().session, door().game);
  EXPECT_TRUE(door().game.comments_on);
}

TEST_F(ThrowInputTest, QuitAndRedrawAreIgnoredWhilePractising) {
  door().game.practising = true;
  // None of "q", "Q", "r", "R" sends anything while practising.
  Type("qQrR ");
  TakeThrow(door().session, door().game);
  EXPECT_EQ(td.transcript(), kBallAtStart);
}

TEST_F(ThrowInputTest, QuitAnsweredNoPutsTheBoxBackAndTheBallPlaysOn) {
  // "6" moves to 12 and "q" asks the question. "x", "5" and Escape are not answers; "n" blanks the
  // box and puts the cursor back at 13. "4" then moves to 11 and the space throws.
  Type("6qx5\x1bn4 ");
  const Release release = TakeThrow(door().session, door().game);
  const std::string question = ColorAt(15, 7, 8, 49) +
                               "\xC4\xC4\xC4 Are you Sure [Y/n] \xC4\xC4\xC4" +
                               ColorAt(14, 7, 9, 49) + "Current Score will be Used!";
  const std::string answered_no = ColorAt(0, 7, 8, 49) + std::string(26, ' ') +
                                  ColorAt(0, 7, 9, 49) + std::string(27, ' ') +
                                  ColorAt(0, 6, 22, 13);
  EXPECT_EQ(td.transcript(), kBallAtStart + kBrown + At(22, 11) + " O" + question + answered_no +
                                 kBrown + At(22, 11) + "O " + At(22, 12));
  EXPECT_EQ(release.thrown.release_column, 11);
}

TEST_F(ThrowInputTest, QuitAnsweredYesEndsTheThrowWithTheQuit) {
  // "y" and Enter both confirm.
  for (const char* answer : {"y", "\r"}) {
    TranscriptDoor quitting;
    StartClockWithMinutesLeft(quitting.door(), 30);
    quitting.fake.keyboard.TypeText("6q");
    quitting.fake.keyboard.TypeText(answer);
    quitting.fake.keyboard.TypeText(" ");
    EXPECT_EQ(TakeThrow(quitting.door().session, quitting.door().game).choice, ThrowChoice::kQuit)
        << answer;
    const std::string& sent = quitting.transcript();
    // The question is the last thing sent: a confirmed quit leaves the box as it is.
    EXPECT_TRUE(sent.ends_with(ColorAt(14, 7, 9, 49) + "Current Score will be Used!")) << answer;
    // The space typed after the answer is still unread.
    EXPECT_TRUE(quitting.fake.keyboard.KeyWaiting()) << "the quit ends the placing";
  }
}

TEST_F(ThrowInputTest, RedrawSendsTheScreenAgainWithTheBallBackInTheMiddle) {
  td.OpenLine();
  door().session.caller.drop_minutes_text = "60";
  door().game.rack.down[7] = 1;  // the first ball of the frame took pin 7
  // "44" moves the ball to 9; "r" redraws it at 11; "4" then moves it to 10.
  Type("44r4 ");
  EXPECT_EQ(TakeThrow(door().session, door().game).thrown.release_column, 10);
  // The clock tick during the redraw leaves minutes_left set.
  EXPECT_TRUE(door().session.minutes_left.has_value());

  const std::string& sent = td.transcript();
  const std::string lane = AllPieces(LaneScreenArt());
  const std::string blank_box = ColorAt(15, 7, 8, 48) + std::string(29, ' ') +
                                ColorAt(15, 7, 9, 48) + std::string(29, ' ') +
                                ColorAt(15, 7, 10, 48) + std::string(29, ' ');
  const size_t redrawn = sent.find(lane);
  const size_t box = sent.find(blank_box);
  const size_t status = sent.find("Current Player");
  // Pin 7 is erased with two blanks at row 2, column 5.
  const size_t pin_seven = sent.find(ColorAt(15, 6, 2, 5) + "  ");
  const size_t ball = sent.find(ColorAt(0, 6, 22, 11) + "O");
  ASSERT_NE(redrawn, std::string::npos);
  ASSERT_NE(pin_seven, std::string::npos);
  // The expected order is lane art, status line, blank box, erased pin, then the ball.
  EXPECT_LT(redrawn, status);
  EXPECT_LT(status, box);
  EXPECT_LT(box, pin_seven);
  EXPECT_LT(pin_seven, ball);
  EXPECT_EQ(sent.substr(ball),
            ColorAt(0, 6, 22, 11) + "O" + kBrown + At(22, 10) + "O " + At(22, 11));
  // The status line is the sysop's alone.
  EXPECT_EQ(td.fake.line.sent().find("Current Player"), std::string::npos);
  EXPECT_NE(td.fake.line.sent().find(lane), std::string::npos);
}

}  // namespace
}  // namespace zandrel
