/*
 * Tests the commentary by playing balls through the real scoring and reading back what ShowComment
 * wrote. Bowl scores one ball, clears the transcript, calls ShowComment and only then moves on, so
 * each result holds one ball's remarks. Remarks turns those writes into text and checks that each
 * remark was held and then blanked. Play starts a fresh game at a chosen frame and checks each
 * ball's remarks and split flags in order, so consecutive entries alternate between the first and
 * second balls of successive frames. RemarkLineTest checks the name cut for every table line on
 * its own.
 */
#include "door/game/commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "door/game/scoring.h"
#include "door/game/testing/frame_steps.h"
#include "door/game/throw.h"
#include "door/session/terminal.h"
#include "door/testing/screen_writes.h"
#include "door/testing/transcript_door.h"

namespace zandrel {
namespace {

// The blank that erases one remark row: 27 columns, from 50 through 76.
const std::string kClearedLine(27, ' ');
// How a 3500 ms delay shows in the transcript, right after the text of the write before it.
const std::string kHeld = "<3500>";

std::string TextOf(const std::string& write) {
  // Writes look like "8;50 15/7 text", and the text starts after the second space. So "9;53 15/7
  // Nice Shot JOHN" gives "Nice Shot JOHN", and any leading spaces of the text survive.
  return write.substr(write.find(' ', write.find(' ') + 1) + 1);
}

// The remarks in a transcript, each as its lines joined by " / ", remarks joined by " || ".
// Every remark must be held 3500 ms and then blanked.
std::string Remarks(const std::string& transcript) {
  const std::vector<std::string> writes = ScreenWrites(transcript);
  const std::vector<std::string> kCleared = {
      "8;50 15/7 " + kClearedLine, "9;50 15/7 " + kClearedLine, "10;50 15/7 " + kClearedLine};
  std::string remarks, lines;
  for (size_t i = 0; i < writes.size(); ++i) {
    std::string text = TextOf(writes[i]);
    // A held write ends a remark; the unheld writes before it are its earlier lines.
    const bool held = text.ends_with(kHeld);
    if (held) text.resize(text.size() - kHeld.size());
    lines += (lines.empty() ? "" : " / ") + text;
    if (!held) continue;
    remarks += (remarks.empty() ? "" : " || ") + lines;
    lines.clear();
    // The three writes right after the hold must blank rows 8-10 in order. Fewer than three left
    // also fails, because the two ranges then differ in length.
    if (!std::equal(kCleared.begin(), kCleared.end(), writes.begin() + i + 1,
                    writes.begin() + std::min(writes.size(), i + 4))) {
      return remarks + " (not blanked)";
    }
    // Skips the three blanking writes; the loop's ++i then steps past the last of them.
    i += kCleared.size();
  }
  // Lines left over were written but never held.
  return lines.empty() ? remarks : remarks + " (not held: " + lines + ")";
}

// One ball: the pins it knocks (ball 2: of those still standing), whether it ran into a gutter,
// the remarks shown after it, and the split flags after them.
struct Ball {
  std::vector<int> pins;
  std::string remarks;
  std::string flags = "";  // "split", "tough", "split tough" or ""
  bool gutter = false;
};

const std::vector<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class CommentaryTest : public ::testing::Test {
 protected:
  // Every expected remark below names this caller.
  CommentaryTest() { door().session.caller.first_name = "JOHN"; }

  Door& door() { return transcript_.door(); }

  // Scores one ball and returns what ShowComment sent and waited.
  std::string Bowl(const std::vector<int>& pins, bool gutter = false) {
    PrepareRack(door().game);
    Throw thrown = Knock(pins);
    // A true gutter in Ball becomes a left gutter; false leaves no gutter.
    thrown.gutter = gutter ? Gutter::kLeft : Gutter::kNone;
    // Scoring comes first because every remark test reads the sheet's current frame.
    ScoreBall(door().session, door().game, thrown);
    // Drops what scoring wrote, so the result holds only ShowComment's writes.
    transcript_.ClearTranscript();
    ShowComment(door().session, door().game, thrown);
    const std::string shown = transcript_.transcript();
    // Moves on only after the comment, while ball_no and frame_no still name this ball.
    NextBall(door().game);
    return shown;
  }

  std::string Flags() {
    std::string flags;
    if (door().game.split_flag) flags += "split";
    // Builds the same strings as Ball::flags; both flags set give "split tough".
    if (door().game.tough_split_flag) flags += flags.empty() ? "tough" : " tough";
    return flags;
  }

  // Plays the throws of a new game from the first ball of `frame`; frames before it count as
  // open frames.
  void Play(int frame, const std::vector<Ball>& throws) {
    // A fresh GameState clears both split flags and leaves the frames before `frame` without
    // strikes, so the strike run starts at 0.
    door().game = GameState{};
    door().game.frame_no = frame;
    for (size_t i = 0; i < throws.size(); ++i) {
      EXPECT_EQ(Remarks(Bowl(throws[i].pins, throws[i].gutter)), throws[i].remarks)
          << "throw " << i + 1;
      EXPECT_EQ(Flags(), throws[i].flags) << "throw " << i + 1;
    }
  }

  TranscriptDoor transcript_;
};

TEST_F(CommentaryTest, FirstBallByPinsDown) {
  // Odd entries are first balls and even entries second balls of frames 1 to 8, with first-ball
  // counts climbing from 0 to 7. The gutter marks the first 0: the same 0 without a gutter, as
  // frame 2's first ball, gets another remark.
  Play(1,
       {
           {{}, "Aaawww... Gutter Ball! / Come on JOHN you / can do better than that!", "", true},
           {{}, "Come On JOHN / I know you can do much / better than that!"},
           {{}, "Missed them all huh?? / Maybe you should try a / lighter ball!"},
           {{1}, "Come On JOHN / I know you can do much / better than that!"},
           {{1}, "Only One Pin JOHN / Must have slipped off / your thumb, huh? "},
           {{}, "Come On JOHN / I know you can do much / better than that!"},
           {{1, 2}, "Well, at least you got / more than one pin. Come / on, knock the rest down!"},
           {{}, "Come On JOHN / I know you can do much / better than that!"},
           {{1, 2, 3},
            "Better check your ball or / dry your hands better!... / Where is that chalk bag?"},
           {{4, 5}, "Come On JOHN / I know you can do much / better than that!"},
           {{1, 2, 3, 4}, "You got 4 out of 10. See / if you can do better on  / the next roll."},
           {{5}, "Come On JOHN / I know you can do much / better than that!"},
           {{1, 2, 3, 4, 5}, "OK JOHN you got half / of them down. Do that  / again for a Spare!"},
           {{6}, "Oh No... Too Bad JOHN / I really feel bad for ya! /     \" N O T ! ! ! \""},
           {{1, 2, 3, 4, 5, 6}, "Good shot JOHN / Just had tough luck  / on the pin action!"},
           {{7}, "Oh No... Too Bad JOHN / I really feel bad for ya! /     \" N O T ! ! ! \""},
       });
  // Starts over at frame 1, since a ninth frame would add its frame remark after the second ball.
  Play(1, {
              {{1, 2, 3, 4, 5, 6, 7}, "Good shot JOHN / Just had tough luck  / on the pin action!"},
              {{8}, "Awwww... Tough luck JOHN / Good try though.  / Better Luck next time"},
          });
}

// First balls that leave a single pin get a remark naming that pin, 7, 10 or 4. Picking it up is
// an easy pickup, and missing it brings the one-pin remark.
TEST_F(CommentaryTest, NinePinsByThePinLeft) {
  Play(1, {
              {{1, 2, 3, 4, 5, 6, 8, 9, 10},
               "All right... Who nailed / that 7 pin to the floor / back there?"},
              {{7}, "Easy Pickup, Easy Pickup"},
              {{1, 2, 3, 4, 5, 6, 7, 8, 9},
               "Ok...Somebody check for / glue on the bottom of / that 10 pin!"},
              {{}, " Left that one pin. / Now don't that just /   Make you Mad!!  "},
              {{1, 2, 3, 5, 6, 7, 8, 9, 10},
               "Ooohhh...I thought you had / that one for sure.. Tough / luck JOHN"},
              {{4}, "Easy Pickup, Easy Pickup"},
          });
}

// Each spare's remark depends on how many pins the first ball took: 0, 3, 5, 6 or 7.
TEST_F(CommentaryTest, SparesByFirstBall) {
  Play(1,
       {
           {{}, "Missed them all huh?? / Maybe you should try a / lighter ball!"},
           {kAll, "Shoot JOHN / should have done that on  / the first roll. Good Shot!"},
           {{1, 2, 3},
            "Better check your ball or / dry your hands better!... / Where is that chalk bag?"},
           {{4, 5, 6, 7, 8, 9, 10}, "Hey JOHN / Really nice Pickup there!"},
           {{1, 2, 3, 4, 5}, "OK JOHN you got half / of them down. Do that  / again for a Spare!"},
           {{6, 7, 8, 9, 10}, "Alright JOHN / I knew you could get the / other half of them!"},
           {{1, 2, 3, 4, 5, 6}, "Good shot JOHN / Just had tough luck  / on the pin action!"},
           {{7, 8, 9, 10}, "Pretty nice Spare shot! / But I say it was just a / lucky roll!"},
           {{1, 2, 3, 4, 5, 6, 7}, "Good shot JOHN / Just had tough luck  / on the pin action!"},
           {{8, 9, 10},
            "Lucky shot there JOHN / But It DID look like you / knew what you were doing!"},
           // A spare after one pin has nothing to say without a tough split behind it.
           {{1}, "Only One Pin JOHN / Must have slipped off / your thumb, huh? "},
           {{2, 3, 4, 5, 6, 7, 8, 9, 10}, ""},
       });
}

TEST_F(CommentaryTest, SevenTenSplitConvertedClearsTheSplit) {
  // The first-ball remark on the 7-10 sets the split flag, and the converting second ball clears
  // it.
  Play(1,
       {
           {{1, 2, 3, 4, 5, 6, 8, 9},
            "Owwwww! the 7 - 10 Split! / Gonna need foo-foo dust and / mirrors to make this one!",
            "split"},
           {{7, 10}, "Incredible shot JOHN / How did you do that?  / I want to see a replay!"},
       });
}

TEST_F(CommentaryTest, SevenTenSplitMissedClearsTheSplit) {
  // A miss clears the flag too, and a second 7-10 then sets it again from clear.
  Play(1,
       {
           {{1, 2, 3, 4, 5, 6, 8, 9},
            "Owwwww! the 7 - 10 Split! / Gonna need foo-foo dust and / mirrors to make this one!",
            "split"},
           {{10}, "Too Bad JOHN / I told you to use the / foo-foo dust and mirrors!"},
           {{1, 2, 3, 4, 5, 6, 8, 9},
            "Owwwww! the 7 - 10 Split! / Gonna need foo-foo dust and / mirrors to make this one!",
            "split"},
           {{}, "Too Bad JOHN / I told you to use the / foo-foo dust and mirrors!"},
       });
}

// The tough split stays set through a spare that another remark answers, and is answered by
// the next spare that no earlier remark takes: one after a single pin.
TEST_F(CommentaryTest, ToughSplitCarriesUntilItsRemark) {
  // Flags are checked after each throw: "tough" survives three remarks, and only the spare after
  // one pin clears it.
  Play(1, {
              {{1, 2, 3, 5, 6, 7, 8, 9},
               "Oooo! Tough split - But not / impossible for you JOHN",
               "tough"},
              {{4, 10}, "Nice spare JOHN / But you only had two / pins to worry about!", "tough"},
              {{1}, "Only One Pin JOHN / Must have slipped off / your thumb, huh? ", "tough"},
              {{2, 3, 4, 5, 6, 7, 8, 9, 10},
               "Whooaa!...What a Shot!! / Nice Spare JOHN / You've been practicing!"},
          });
}

TEST_F(CommentaryTest, EveryToughSplit) {
  // These leave 8-10, 7-9, 6-7 and 4-10. Each Play starts a fresh game, so every case begins with
  // both flags clear.
  for (const std::vector<int>& leaves : std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7, 9},
                                                                      {1, 2, 3, 4, 5, 6, 8, 10},
                                                                      {1, 2, 3, 4, 5, 8, 9, 10},
                                                                      {1, 2, 3, 5, 6, 7, 8, 9}}) {
    Play(1, {{leaves, "Oooo! Tough split - But not / impossible for you JOHN", "tough"}});
  }
  // Two pins standing that make no split.
  Play(1, {{{1, 2, 3, 4, 5, 6, 7, 8},
            "Good shot JOHN / Just not enough rotation / on the ball I guess..."}});
}

TEST_F(CommentaryTest, StrikesInARow) {
  // StrikeRun caps at two, so the fourth strike repeats the third's remark. The open frame 5
  // resets the run, and frame 6 starts again at "Nice Shot".
  Play(1,
       {
           {kAll, "S T R I K E !! / Nice Shot JOHN"},
           {kAll, "S T R I K E !! / That makes two in a row / Do You play in a league?"},
           {kAll, "S T R I K E !! / That makes three in a row /   You should turn Pro!!"},
           {kAll, "S T R I K E !! / That makes three in a row /   You should turn Pro!!"},
           {{1, 2}, "Well, at least you got / more than one pin. Come / on, knock the rest down!"},
           {{3}, "Come On JOHN / I know you can do much / better than that!"},
           {kAll, "S T R I K E !! / Nice Shot JOHN"},
       });
}

TEST_F(CommentaryTest, NinthFrameRemarkFollowsTheBallRemark) {
  // Frame 9's second ball shows its ball remark and then the frame remark, each held and blanked,
  // joined here by " || ".
  Play(9, {
              {{1, 2, 3, 4, 5, 6, 7, 8},
               "Good shot JOHN / Just not enough rotation / on the ball I guess..."},
              {{},
               "Awwww... Tough luck JOHN / Good try though.  / Better Luck next time || "
               "OK JOHN 10th frame / coming up. Make it count."},
          });
}

TEST_F(CommentaryTest, NinthFrameStrikeHasNoFrameRemark) {
  // A strike ends frame 9 on its first ball, and no frame remark matches it.
  Play(9, {{kAll, "S T R I K E !! / Nice Shot JOHN"}});
}

TEST_F(CommentaryTest, TenthFrameSpareAndItsBonusBall) {
  // The spare's frame remark announces the bonus ball, which then gets a first-ball remark.
  Play(10,
       {
           {{1, 2, 3, 4, 5}, "OK JOHN you got half / of them down. Do that  / again for a Spare!"},
           {{6, 7, 8, 9, 10},
            "Alright JOHN / I knew you could get the / other half of them! || "
            "Way to go JOHN / You get one extra roll. / Make it a good one!"},
           {{1, 2, 3, 4, 5, 6, 7}, "Good shot JOHN / Just had tough luck  / on the pin action!"},
       });
}

TEST_F(CommentaryTest, TenthFrameStrikeAnnouncesTheTwoBonusBalls) {
  // The bonus strike counts the tenth frame's strike before it, so the run is one and the remark
  // says two in a row.
  Play(10, {
               {kAll,
                "S T R I K E !! / Nice Shot JOHN || "
                "Great time for a Strike! / You get two more rolls. / Make them good ones!"},
               {kAll, "S T R I K E !! / That makes two in a row / Do You play in a league?"},
           });
}

TEST_F(CommentaryTest, TenthFrameOpenHasNoFrameRemark) {
  // An open tenth frame gets its ball remarks only, with no frame remark after them.
  Play(10,
       {
           {{1, 2, 3, 4, 5, 6, 7}, "Good shot JOHN / Just had tough luck  / on the pin action!"},
           {{8}, "Awwww... Tough luck JOHN / Good try though.  / Better Luck next time"},
       });
}

TEST_F(CommentaryTest, LinesGoToTheirCellsInTheirColors) {
  // The three blanking writes, each at column 50 of rows 8-10.
  const std::string blanked = ColorAt(15, 7, 8, 50) + kClearedLine + ColorAt(15, 7, 9, 50) +
                              kClearedLine + ColorAt(15, 7, 10, 50) + kClearedLine;
  // Exact writes: each line at its own cell and color, the delay right after the last line, then
  // the blanking.
  EXPECT_EQ(Bowl(kAll), ColorAt(4, 7, 8, 55) + "S T R I K E !!" + ColorAt(15, 7, 9, 53) +
                            "Nice Shot JOHN<3500>" + blanked);
  // Leaves only the 10 pin, so the next empty ball misses that one pin.
  Bowl({1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(Bowl({}), ColorAt(15, 7, 8, 50) + " Left that one pin." + ColorAt(15, 7, 9, 50) +
                          "Now don't that just" + ColorAt(14, 7, 10, 50) +
                          "  Make you Mad!!  <3500>" + blanked);
}

// Long first names are cut so that every remark ends inside the box, never over the lane's
// frame in columns 77-80: the remarks where the whole name does not fit, as the caller sees them.
TEST_F(CommentaryTest, LongFirstNamesAreCutToTheBox) {
  // Each cut line below comes out 27 characters long. "Awwww... Tough luck " takes 20, which
  // leaves 7 for the name: "Christo". Lines with room keep the whole name.
  door().session.caller.first_name = "Christopher";
  Play(1, {{{1, 2, 3, 5, 6, 7, 8, 9},
            "Oooo! Tough split - But not / impossible for you Christop",
            "tough"},
           {{}, "Awwww... Tough luck Christo / Good try though.  / Better Luck next time", "tough"},
           {{1, 2, 3, 4, 5, 6, 7},
            "Good shot Christopher / Just had tough luck  / on the pin action!",
            "tough"},
           {{8, 9, 10},
            "Lucky shot there Christophe / But It DID look like you / knew what you were doing!",
            "tough"}});
  door().session.caller.first_name = "Maximiliano";
  Play(1,
       {{{1, 2, 3, 4, 5, 6}, "Good shot Maximiliano / Just had tough luck  / on the pin action!"},
        {{7}, "Oh No... Too Bad Maximilian / I really feel bad for ya! /     \" N O T ! ! ! \""}});
  // Reads the column after the ';' of "row;col ..." and checks that the last column the text
  // reaches is at most 76.
  for (const std::string& write : ScreenWrites(transcript_.transcript())) {
    const int column = std::stoi(write.substr(write.find(';') + 1));
    EXPECT_LE(column + static_cast<int>(TextOf(write).size()) - 1, 76) << write;
  }
}

// Every line of every remark, for names short and long: it ends inside the box, and keeps the
// whole name wherever the whole name fits.
TEST(RemarkLineTest, EveryRemarkInTheTablesFitsTheBox) {
  // Collects every line of every table, empty ones included; an empty line has no mark and must
  // come back empty.
  std::vector<CommentLine> lines;
  for (const auto& remark : FirstBallRemarks())
    lines.insert(lines.end(), remark.comment.begin(), remark.comment.end());
  for (const auto& remark : SecondBallRemarks())
    lines.insert(lines.end(), remark.comment.begin(), remark.comment.end());
  for (const auto& remark : FrameRemarks())
    lines.insert(lines.end(), remark.comment.begin(), remark.comment.end());
  for (const std::string name :
       {"Al", "JOHN", "Christopher", "Maximiliano", "Bartholomew-Winterbottom"}) {
    for (const CommentLine& line : lines) {
      const std::string shown = RemarkLine(line, name);
      EXPECT_LE(line.column + static_cast<int>(shown.size()) - 1, 76) << line.text << " " << name;
      // The 7 used below is the length of "{first}".
      const size_t mark = line.text.find("{first}");
      if (mark == std::string_view::npos) {
        EXPECT_EQ(shown, line.text);
        continue;
      }
      // The text around the mark must come back intact, and what stands between it is the shown
      // name.
      const std::string before(line.text.substr(0, mark)), after(line.text.substr(mark + 7));
      ASSERT_TRUE(shown.starts_with(before) && shown.ends_with(after)) << shown;
      const std::string shown_name =
          shown.substr(before.size(), shown.size() - before.size() - after.size());
      // The shown name is always a prefix of the name. It is the whole name exactly when the line
      // with the whole name would end by column 76.
      EXPECT_TRUE(name.starts_with(shown_name)) << shown;
      const bool whole_fits =
          line.column + static_cast<int>(line.text.size() - 7 + name.size()) - 1 <= 76;
      EXPECT_EQ(shown_name == name, whole_fits) << shown;
    }
  }
}

TEST_F(CommentaryTest, NoRemarkMeansNoPause) {
  // One pin down with the tough split clear: the spare after it matches no second-ball remark, so
  // ShowComment writes nothing and does not delay.
  Bowl({1});
  EXPECT_EQ(Bowl({2, 3, 4, 5, 6, 7, 8, 9, 10}), "");
}

}  // namespace
}  // namespace zandrel
