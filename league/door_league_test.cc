/*
 * Tests the league page that follows the high-score screen, and the detached send after a game.
 * The fixture opens a fake line, writes the sysop's name file and puts three numbered players on
 * disk. Each test types Enter at every wait, and some capture the screen by feeding everything
 * sent so far into a ScreenModel.
 */
#include "league/door_league.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "door/records/high_scores.h"
#include "door/records/testing/player_records.h"
#include "door/testing/door_fixture.h"
#include "league/league_paths.h"
#include "league/state_file.h"
#include "league/testing/league_fixture.h"
#include "platform/screen_model.h"

namespace zandrel::league {
namespace {

namespace fs = std::filesystem;
using testing::Player;
using testing::TestLeague;

class LeaguePageTest : public ::testing::Test {
 protected:
  LeaguePageTest() {
    fake_.OpenLine();
    fake_.WriteFile("rulkwin.dat", "ALICE COOPER\r\n1,234\r\n");
    PutPlayersOnDisk(fake_, NumberedPlayers(3));
  }

  // The high-score screen as the visit shows it, Enter pressed at every page; the caller's
  // screen at each wait.
  std::vector<ScreenModel> ShowScreens() {
    std::vector<ScreenModel> pictures;
    // Each picture is built from all bytes sent so far, so later pictures include earlier pages.
    // Enter is typed only after the capture, so every page is seen before it is left.
    fake_.waiter.OnWait([&] {
      ScreenModel screen;
      screen.Feed(fake_.line.sent());
      pictures.push_back(screen);
      fake_.line.Type("\r");
    });
    ShowHighScores(fake_.door().session);
    ShowLeaguePage(fake_.door().session);
    return pictures;
  }

  FakeDoor fake_;
};

TEST_F(LeaguePageTest, WithoutALeagueStateNothingMoreIsSent) {
  fake_.waiter.OnWait([&] { fake_.line.Type("\r"); });
  ShowHighScores(fake_.door().session);
  const std::string high_scores_alone = fake_.line.sent();
  const std::string sysop_alone = fake_.local_bytes();
  ShowLeaguePage(fake_.door().session);
  // Both the remote line and the sysop's local screen must stay unchanged byte for byte.
  EXPECT_EQ(fake_.line.sent(), high_scores_alone);
  EXPECT_EQ(fake_.local_bytes(), sysop_alone);
}

TEST_F(LeaguePageTest, ADamagedLeagueStateSkipsThePage) {
  fs::create_directories(fake_.directory / "league");
  // A state file with an unreadable league line, which must make the page quietly absent.
  fake_.WriteFile("league/league.state", "zandrel-league state 1\nleague x\n");
  fake_.waiter.OnWait([&] { fake_.line.Type("\r"); });
  ShowHighScores(fake_.door().session);
  const std::string high_scores_alone = fake_.line.sent();
  ShowLeaguePage(fake_.door().session);
  EXPECT_EQ(fake_.line.sent(), high_scores_alone);
}

TEST_F(LeaguePageTest, ShowsTheLeaguesTopTenWithTheirBoardsAfterTheStandings) {
  const TestLeague t(2);
  LeagueState state = t.FreshState();
  // The expected totals follow from Player's two numbers: 5 and 250 give 1,250, 4 and 200 give
  // 800, and 1 and 90 give 90. CY ROSS of board 2 therefore ranks above board 1's players.
  state.Hold({t.league.members[0].address,
              {2026, 12},
              5,
              testing::kNow,
              {Player("ANN LEE", 4, 200), Player("BO DIN", 1, 90)}});
  state.Hold(
      {t.league.members[1].address, {2026, 12}, 6, testing::kNow, {Player("CY ROSS", 5, 250)}});
  state.champion = Champion{{2026, 11}, 12345, t.league.members[1].address, "OLD CHAMP"};
  fs::create_directories(fake_.directory / "league");
  WriteStateFile(LeagueStatePath(fake_.directory), state);

  const std::vector<ScreenModel> screens = ShowScreens();
  ASSERT_EQ(screens.size(), 2u);  // the standings' page, then the league's
  const ScreenModel& page = screens[1];
  EXPECT_NE(page.Text(3, 1, 80).find("Zandrel League"), std::string::npos);
  EXPECT_NE(page.Text(5, 1, 80).find("League Champion:"), std::string::npos);
  EXPECT_NE(page.Text(5, 1, 80).find("OLD CHAMP"), std::string::npos);
  EXPECT_NE(page.Text(5, 1, 80).find("12,345"), std::string::npos);
  EXPECT_NE(page.Text(8, 1, 80).find("League Leader"), std::string::npos);
  EXPECT_NE(page.Text(8, 1, 80).find("1,250"), std::string::npos);
  EXPECT_NE(page.Text(11, 1, 80).find("Board"), std::string::npos);
  const std::string rows[] = {
      " 1 CY ROSS              Board 2          250/250       05/05       1,250",
      " 2 ANN LEE              Board 1          200/200       04/04       800",
      " 3 BO DIN               Board 1          090/090       01/01       90",
      " 4 Zandrel                                  0            0         0",
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(page.Text(static_cast<int>(12 + i), 1, 80).substr(0, rows[i].size()), rows[i]);
  }
  // The first 24 columns of row 12 must not read PLAYER, so the first ranking row is not a column
  // header.
  EXPECT_EQ(page.Text(12, 1, 80).substr(0, 24).find("PLAYER"), std::string::npos);
}

// The door starts what door-sends names with the arguments as given, in the node folder,
// and goes on without waiting.
TEST(SendAfterRecordedGameTest, StartsTheNamedProgramWithSendAsItsArgument) {
  testing::ScratchFolder scratch;
  const fs::path program = scratch.path() / "fake league";
  // The script writes its arguments, each followed by |, to ran.new in the folder it runs in, then
  // renames it to ran. The test therefore never reads a half-written file.
  testing::WriteAll(program,
                    "#!/bin/sh\nprintf '%s|' \"$@\" > \"$PWD/ran.new\"\n"
                    "mv \"$PWD/ran.new\" \"$PWD/ran\"\n");
  ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  fs::create_directories(scratch.path() / "league");
  testing::WriteAll(scratch.path() / "league/league.conf", "door-sends " + program.string() + "\n");
  SendAfterRecordedGame(scratch.path());
  const fs::path ran = scratch.path() / "ran";
  // The program is not waited for, so the test polls up to 500 × 10 ms, 5 s in all, for the file
  // to appear.
  for (int tries = 0; tries < 500 && !fs::exists(ran); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(testing::ReadAll(ran), "send|");
}

TEST(SendAfterRecordedGameTest, NoSettingOrABadOneStartsNothing) {
  testing::ScratchFolder scratch;
  SendAfterRecordedGame(scratch.path());
  fs::create_directories(scratch.path() / "league");
  testing::WriteAll(scratch.path() / "league/league.conf", "door-sends relative/path\n");
  SendAfterRecordedGame(scratch.path());
  testing::WriteAll(scratch.path() / "league/league.conf", "door-sends /no/such/program\n");
  SendAfterRecordedGame(scratch.path());
  // With no setting, a relative path or a missing program, the scratch folder ends up holding only
  // the league folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zandrel::league
