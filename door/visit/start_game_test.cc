#include "door/visit/start_game.h"

#include <gtest/gtest.h>

#include <string>

#include "door/records/player_file.h"
#include "door/records/testing/player_records.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/testing/transcript_door.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

using F = PlayerField;

// Two spaces roll a ball into the left gutter: one releases it, the next stops the curve bar
// at once. Twenty-one balls at most in a game; spare spaces fall to the "Press [Enter]" wait.
const std::string kGutterGame(2 * 21, ' ');

class StartGameTest : public ::testing::Test {
 protected:
  StartGameTest() {
    door().session.node.games_per_day = 1;
    door().session.node.ansi_bulletin_path = (td_.fake.directory / "HiRulk.ans").string();
    door().session.node.ascii_bulletin_path = (td_.fake.directory / "HiRulk.asc").string();
    StartClockWithMinutesLeft(door(), 30);
  }

  Door& door() { return td_.door(); }
  const std::string& transcript() { return td_.transcript(); }

  // Runs the "S" choice to the end of the program; its exit code.
  int Start(const std::string& keys) {
    td_.fake.keyboard.TypeText(keys.c_str());
    LookUpPlayer(door().session, door().records);
    td_.ClearTranscript();
    try {
      StartGame(door());
    } catch (const ProgramExit& exit) {
      return exit.code;
    }
    ADD_FAILURE() << "StartGame returned";
    return -1;
  }

  PlayerRecord Callers() { return PlayersOnDisk(td_.fake).front(); }

  TranscriptDoor td_;
};

TEST_F(StartGameTest, PlayedTodayGoesStraightToMakeUpDays) {
  // The fake clock's today is the 7th.
  PutPlayersOnDisk(td_.fake, {MakeRecord("JOHN SMITH", "03-07-1996", "120", "120", "120",
                                         "OXOOOOX" + std::string(24, 'O'), "1")});
  const std::string before = td_.fake.ReadFile("Zandrel.dat");

  EXPECT_EQ(Start("QN"), 0);

  EXPECT_TRUE(transcript().starts_with(ColorAt(15, 7, 8, 48) + " You have already Played for " +
                                       ColorAt(15, 7, 9, 48) + " today. Taking you straight  " +
                                       ColorAt(15, 7, 10, 48) + " to MakeUp Days...           " +
                                       "<3000>" + AllPieces(MakeUpCalendarArt())));
  EXPECT_TRUE(door().game.comments_on);
  EXPECT_FALSE(door().records.played_today);
  EXPECT_EQ(door().records.days_text, "OXOOOOX" + std::string(24, 'O'));
  EXPECT_EQ(door().records.games_this_month, 1);
  EXPECT_NE(transcript().find("See High Scores "), std::string::npos);
  EXPECT_EQ(td_.fake.ReadFile("Zandrel.dat"), before);
}

TEST_F(StartGameTest, FirstGameOfTheDayThenMakeUpDaysThenTheEnd) {
  door().session.node.games_per_day = 2;
  // The last "N" comes after a minute at the end prompt, whose clock leaves the player panel
  // alone.
  td_.fake.waiter.OnWait([&] {
    if (td_.fake.waiter.waits() == 2) td_.fake.keyboard.TypeText("N");
  });
  EXPECT_EQ(Start(kGutterGame + "\rN" + "Q"), 0);

  const std::string blank_box = ColorAt(15, 7, 8, 48) + std::string(29, ' ') +
                                ColorAt(15, 7, 9, 48) + std::string(29, ' ') +
                                ColorAt(15, 7, 10, 48) + std::string(29, ' ');
  EXPECT_TRUE(transcript().starts_with(blank_box + AllPieces(PlayerPanelArt())));
  const size_t game_over = transcript().find("0 points ");
  const size_t calendar = transcript().find(AllPieces(MakeUpCalendarArt()));
  const size_t end_prompt = transcript().find("See High Scores ");
  ASSERT_NE(game_over, std::string::npos);
  EXPECT_LT(game_over, calendar);
  EXPECT_LT(calendar, end_prompt);
  EXPECT_EQ(door().game.games_left, 1);
  EXPECT_EQ(transcript().find("\x1b[17;70H", end_prompt), std::string::npos);

  const PlayerRecord callers = Callers();
  EXPECT_EQ(callers.Get(F::kName), "JOHN SMITH");
  EXPECT_EQ(callers.Get(F::kGamesPlayed), "1");
  EXPECT_TRUE(callers.PlayedOn(7));
}

}  // namespace
}  // namespace zandrel
