/*
 * Tests MakeUpDays through a TranscriptDoor that records what is sent. The caller has played one
 * game today, the 7th, and days 2 and 4 are still open. Keys are typed ahead: M with a day number
 * and Enter chooses a day, kGutterGame bowls it, and a final Enter answers the score box. The
 * calendar then comes back until Q. The checks count how often the calendar art was sent and read
 * the player file back for day flags, games played and the make-up count.
 */
#include "door/visit/make_up_days.h"

#include <gtest/gtest.h>

#include <string>

#include "door/records/make_up_calendar.h"
#include "door/records/player_file.h"
#include "door/records/testing/player_records.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/testing/transcript_door.h"

namespace zandrel {
namespace {

using F = PlayerField;

// Two spaces roll a ball into the left gutter; spare spaces fall to the "Press [Enter]" wait.
const std::string kGutterGame(2 * 21, ' ');

// Overlapping matches count too, because each search restarts one past the last hit: "aa" in "aaa"
// counts 2.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A caller who bowled one game today, the 7th, and missed days 2 and 4 before it.
class MakeUpDaysTest : public ::testing::Test {
 protected:
  MakeUpDaysTest() {
    // With one game a day, games_left drops to 0 in each made-up day's game, so no Play Another
    // question follows.
    door().session.node.games_per_day = 1;
    StartClockWithMinutesLeft(door(), 30);
    PutPlayersOnDisk(td_.fake, {MakeRecord("JOHN SMITH", "03-07-1996", "50", "50", "50",
                                           "XOXOXXX" + std::string(24, 'O'), "1")});
    LookUpPlayer(door().session, door().records);
    // Clears what the lookup sent, so each transcript starts with the calendar.
    td_.ClearTranscript();
  }

  Door& door() { return td_.door(); }
  const std::string& transcript() { return td_.transcript(); }
  void Type(const std::string& keys) { td_.fake.keyboard.TypeText(keys.c_str()); }
  PlayerRecord Callers() { return PlayersOnDisk(td_.fake).front(); }

  TranscriptDoor td_;
};

TEST_F(MakeUpDaysTest, QuitAtOnce) {
  Type("Q");
  MakeUpDays(door());
  EXPECT_TRUE(transcript().starts_with(AllPieces(MakeUpCalendarArt())));
  // Q ends at the first calendar, so it is sent exactly once.
  EXPECT_EQ(Count(transcript(), AllPieces(MakeUpCalendarArt())), 1u);
  EXPECT_EQ(Callers().Get(F::kGamesPlayed), "1");
}

TEST_F(MakeUpDaysTest, ChosenDayIsPlayedAndMarkedThenTheCalendarComesBack) {
  Type("M2\r" + kGutterGame + "\r");
  // The "Q" comes after a minute at the calendar, whose clock leaves the player panel alone.
  td_.fake.waiter.OnWait([&] {
    if (td_.fake.waiter.waits() == 2) Type("Q");
  });
  MakeUpDays(door());

  const std::string calendar = AllPieces(MakeUpCalendarArt());
  EXPECT_EQ(Count(transcript(), calendar), 2u);
  // Between choosing and bowling: the sheet blanked, the calendar's top line put back, the
  // box emptied and the panel drawn with the counters at 0.
  const size_t chosen = transcript().find(AllPieces(ScoreSheetStripArt()));
  ASSERT_NE(chosen, std::string::npos);
  const std::string after = transcript().substr(chosen + AllPieces(ScoreSheetStripArt()).size());
  EXPECT_TRUE(after.starts_with(
      ColorAt(15, 7, 12, 32) + std::string(39, '\xC4') + ColorAt(15, 7, 8, 48) +
      std::string(29, ' ') + ColorAt(15, 7, 9, 48) + std::string(29, ' ') + ColorAt(15, 7, 10, 48) +
      std::string(29, ' ') + AllPieces(PlayerPanelArt())));
  EXPECT_NE(after.find(" points "), std::string::npos);

  const PlayerRecord callers = Callers();
  // Day 2 turns from O to X ("XOXOXXX" becomes "XXXOXXX"), and games played goes from 1 to 2.
  EXPECT_EQ(callers.Get(F::kDayFlags), "XXXOXXX" + std::string(24, 'O'));
  EXPECT_EQ(callers.Get(F::kGamesPlayed), "2");
  EXPECT_EQ(door().records.make_up_count, 1);
  // games_left was set to the node's 1 and then used by the single game.
  EXPECT_EQ(door().game.games_left, 0);
  EXPECT_EQ(transcript().find("\x1b[17;70H", transcript().rfind(calendar)), std::string::npos);
}

TEST_F(MakeUpDaysTest, GamesOfTheDayFollowTheNodesAllowance) {
  door().session.node.games_per_day = 2;
  // Two games a day: Y answers Play Another between the games, and Q leaves the calendar after the
  // second.
  Type("M4\r" + kGutterGame + "\rY" + kGutterGame + "\r" + "Q");
  MakeUpDays(door());
  // Games played goes from 1 to 3, and day 4 is marked ("XOXOXXX" becomes "XOXXXXX").
  EXPECT_EQ(Callers().Get(F::kGamesPlayed), "3");
  EXPECT_EQ(Callers().Get(F::kDayFlags), "XOXXXXX" + std::string(24, 'O'));
}

TEST_F(MakeUpDaysTest, ThreeDaysAVisit) {
  PutPlayersOnDisk(td_.fake, {MakeRecord("JOHN SMITH", "03-07-1996", "50", "50", "50",
                                         "OOOOOOX" + std::string(24, 'O'), "1")});
  LookUpPlayer(door().session, door().records);
  // Three days are made up; the fourth M meets the limit message, and MakeUpDays returns with no
  // key left over.
  Type("M1\r" + kGutterGame + "\r" + "M2\r" + kGutterGame + "\r" + "M3\r" + kGutterGame + "\r" +
       "M");
  MakeUpDays(door());
  EXPECT_NE(transcript().find(" Sorry only 3 make-up games per day! "), std::string::npos);
  EXPECT_EQ(door().records.make_up_count, kMakeUpDaysPerVisit);
  // Days 1 to 3 are marked: "OOOOOOX" becomes "XXXOOOX".
  EXPECT_EQ(Callers().Get(F::kDayFlags), "XXXOOOX" + std::string(24, 'O'));
  EXPECT_TRUE(td_.fake.keyboard.empty());
}

TEST_F(MakeUpDaysTest, NoneLeftToMakeUpEndsTheDays) {
  // Every day up to today is flagged X, so M finds nothing to make up and no game is counted.
  PutPlayersOnDisk(td_.fake, {MakeRecord("JOHN SMITH", "03-07-1996", "50", "50", "50",
                                         "XXXXXXX" + std::string(24, 'O'), "1")});
  LookUpPlayer(door().session, door().records);
  Type("M");
  MakeUpDays(door());
  EXPECT_NE(transcript().find(" You have none to make up! "), std::string::npos);
  EXPECT_EQ(door().records.make_up_count, 0);
  EXPECT_EQ(Callers().Get(F::kGamesPlayed), "1");
}

}  // namespace
}  // namespace zandrel
