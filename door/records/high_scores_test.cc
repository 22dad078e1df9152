/*
 * Tests the high-score pages by feeding everything sent on the fake line into a ScreenModel and
 * reading text and attributes at row and column positions. Keys are typed from inside the fake
 * waiter's hook, so a picture of the screen is taken at each wait before that wait's key is
 * pressed.
 */
#include "door/records/high_scores.h"

#include <gtest/gtest.h>

#include "door/records/high_score_pages.h"
#include "door/records/testing/player_records.h"
#include "door/session/screen_set.h"
#include "door/testing/door_fixture.h"
#include "platform/screen_model.h"

namespace zandrel {
namespace {

// The page prompt exactly as sent, with its white and blue renditions between the words.
constexpr char kPressEnter[] = "Press \x1b[1;37m[\x1b[1;34mEnter\x1b[1;37m]\x1b[1;34m to Continue:";

class HighScoresTest : public ::testing::Test {
 protected:
  HighScoresTest() {
    fake_.OpenLine();
    // The winners file read for the row-5 cells; the missing-file test removes it again.
    fake_.WriteFile("rulkwin.dat", "ALICE COOPER\r\n1,234\r\n");
  }
  // What the caller sees now.
  ScreenModel CallersScreen() const {
    ScreenModel screen;
    screen.Feed(fake_.line.sent());
    return screen;
  }
  // Shows the pages, taking a picture of the caller's screen at every wait for a key and
  // then pressing the key given for that wait.
  std::vector<ScreenModel> ShowPages(std::vector<std::string> keys) {
    std::vector<ScreenModel> pictures;
    size_t next = 0;
    fake_.waiter.OnWait([&] {
      // Waits beyond the given keys take no picture and type nothing.
      if (next >= keys.size()) return;
      pictures.push_back(CallersScreen());
      fake_.line.Type(keys[next++]);
    });
    ShowStandingsPages(fake_.door().session);
    return pictures;
  }
  FakeDoor fake_;
};

std::string Row(const ScreenModel& screen, int row) { return screen.Text(row, 1, 80); }

TEST_F(HighScoresTest, ThreePlayersAndSevenPlaceholders) {
  PutPlayersOnDisk(fake_, {MakeRecord("ANN", "03-06-1996", "12345", "87", "7", "XOXXO", "5"),
                           MakeRecord("BEN", "03-05-1996", "1234", "212", "150", "X", "12"),
                           MakeRecord("CAT", "03-04-1996", "987", "212", "99", "", "1")});
  // One Enter is enough here: three players fit on one page.
  ShowPages({"\r"});
  const ScreenModel screen = CallersScreen();
  EXPECT_EQ(Row(screen, 12).substr(0, 73),
            " 1 ANN                  03-06-1996       087/007       03/05       12,345");
  EXPECT_EQ(Row(screen, 13).substr(0, 73),
            " 2 BEN                  03-05-1996       212/150       01/12       1,234 ");
  EXPECT_EQ(Row(screen, 14).substr(0, 73),
            " 3 CAT                  03-04-1996       212/099       00/01       987   ");
  // Places 4 to 9 sit on rows 15 to 20 behind a leading space; place 10 on row 21 starts in column
  // 1.
  for (int place = 4; place <= 9; ++place) {
    EXPECT_EQ(Row(screen, 11 + place).substr(0, 68),
              " " + std::to_string(place) +
                  " Zandrel              00-00-0000          0            0         0")
        << place;
  }
  EXPECT_EQ(Row(screen, 21).substr(0, 68),
            "10 Zandrel              00-00-0000          0            0         0");

  // Column 2 holds ANN's place colour and column 4 the name after the place's bright white
  // rendition; the other columns carry the cells' own colours.
  const struct {
    int column;
    TextAttribute colors;
  } ann_cells[] = {{2, {12, 0}}, {4, {15, 0}},  {25, {14, 0}}, {42, {10, 0}},
                   {46, {2, 0}}, {56, {13, 0}}, {59, {5, 0}},  {68, {15, 0}}};
  for (const auto& cell : ann_cells) {
    EXPECT_EQ(screen.At(12, cell.column).attribute, cell.colors) << "column " << cell.column;
  }
  EXPECT_EQ(screen.At(21, 1).attribute, (TextAttribute{8, 0}));
  EXPECT_EQ(screen.At(21, 68).attribute, (TextAttribute{8, 0}));

  // The best high game of the three; the better placed of two equal ones.
  EXPECT_EQ(screen.Text(8, 36, 3), "212");
  EXPECT_EQ(screen.Text(8, 53, 3), "BEN");
  EXPECT_EQ(screen.At(8, 36).attribute, (TextAttribute{14, 7}));
  EXPECT_EQ(screen.At(8, 53).attribute, (TextAttribute{14, 7}));
  EXPECT_EQ(screen.Text(5, 30, 12), "ALICE COOPER");
  EXPECT_EQ(screen.Text(5, 57, 5), "1,234");
  EXPECT_EQ(screen.At(5, 30).attribute, (TextAttribute{8, 7}));
  EXPECT_EQ(screen.Text(23, 26, 26), "Press [Enter] to Continue:");
  // Column 32 is the opening bracket, sent in the white rendition; columns 26 and 33, the P of
  // Press and the E of Enter, are expected to share one attribute.
  EXPECT_EQ(screen.At(23, 26).attribute, (TextAttribute{9, 0}));
  EXPECT_EQ(screen.At(23, 33).attribute, (TextAttribute{9, 0}));
  EXPECT_EQ(screen.At(23, 32).attribute, (TextAttribute{15, 0}));
}

TEST_F(HighScoresTest, ElevenPlayersMakeTwoPages) {
  std::vector<PlayerRecord> players = NumberedPlayers(11);
  players[10].Set(PlayerField::kHighGame, "299");
  PutPlayersOnDisk(fake_, players);
  const std::vector<ScreenModel> pages = ShowPages({"\r", "\r"});
  ASSERT_EQ(pages.size(), 2u);

  EXPECT_EQ(Row(pages[0], 12).substr(0, 12), " 1 PLAYER 1 ");
  EXPECT_EQ(Row(pages[0], 21).substr(0, 12), "10 PLAYER 10");
  EXPECT_EQ(Row(pages[1], 12).substr(0, 12), "11 PLAYER 11");
  // Page 2 has no placeholders: after the erase only row 12 is written.
  for (int row = 13; row <= 22; ++row) {
    EXPECT_EQ(Row(pages[1], row), std::string(80, ' ')) << "row " << row;
  }
  for (const ScreenModel& page : pages) {
    // The eleventh's 299 is below the first ten: the first of the equal 150s is named.
    EXPECT_EQ(page.Text(8, 36, 3), "150");
    EXPECT_EQ(page.Text(8, 53, 8), "PLAYER 1");
    EXPECT_EQ(page.Text(5, 30, 12), "ALICE COOPER");
    EXPECT_EQ(page.Text(23, 26, 26), "Press [Enter] to Continue:");
  }
  const std::string& sent = fake_.line.sent();
  // The erase is checked to begin at row 22 and go straight on to row 21.
  EXPECT_EQ(sent.find("\x1b[22;1H\x1b[K\x1b[21;1H\x1b[K"), sent.find("\x1b[22;1H"))
      << "the list is erased from row 22 up";
}

TEST_F(HighScoresTest, OnlyEnterLeavesAPage) {
  PutPlayersOnDisk(fake_, NumberedPlayers(3));
  // Each of the first six keys, line feed included, is passed over and leaves the page waiting;
  // only the seventh, a carriage return, ends it.
  const std::vector<ScreenModel> waits = ShowPages({"Y", "N", " ", "q", "\x1b", "\n", "\r"});
  EXPECT_EQ(waits.size(), 7u) << "every key but Enter left the page waiting";
  // Nothing is sent after the prompt, so none of the passed-over keys was echoed.
  EXPECT_TRUE(fake_.line.sent().ends_with(kPressEnter)) << "other keys sent nothing";
}

TEST_F(HighScoresTest, AMissingWinnersFileShowsUnknownAndIsMadeAgain) {
  std::filesystem::remove(fake_.directory / "rulkwin.dat");
  PutPlayersOnDisk(fake_, NumberedPlayers(1));
  ShowPages({"\r"});
  const ScreenModel screen = CallersScreen();
  // With no winners file the row shows UnKnown and 000, the file is written again with its default
  // and the log notes the missing file.
  EXPECT_EQ(screen.Text(5, 30, 8), "UnKnown ");
  EXPECT_EQ(screen.Text(5, 57, 4), "000 ");
  EXPECT_EQ(fake_.ReadFile("rulkwin.dat"), "The Champion\r\n5,000\r\n");
  EXPECT_NE(fake_.ReadFile("zandrel.log").find("RulkWin.dat Missing!"), std::string::npos);
}

TEST_F(HighScoresTest, TheScreenOnlyReadsThePlayerFile) {
  PutPlayersOnDisk(fake_, {MakeRecord("ANN", "03-06-1996", "300", "87", "7", "X", "5")});
  const std::string before = fake_.ReadFile("Zandrel.dat");
  ShowPages({"\r"});
  // The player file is compared byte for byte before and after the pages.
  EXPECT_EQ(fake_.ReadFile("Zandrel.dat"), before);
}

TEST_F(HighScoresTest, TheListIsWrittenIntoTheFrame) {
  PutPlayersOnDisk(fake_, NumberedPlayers(3));
  fake_.line.Type("\r");
  // The Enter is typed ahead, so ShowHighScores returns after its one page.
  ShowHighScores(fake_.door().session);
  // The frame art is sent first, and its labels are expected to stay around the list.
  EXPECT_TRUE(fake_.line.sent().starts_with(HighScoreFrameArt().front()));
  const ScreenModel screen = CallersScreen();
  EXPECT_EQ(screen.Text(3, 30, 19), "Zandrel High Scores");
  EXPECT_EQ(screen.Text(5, 9, 19), "Last Month's Winner");
  EXPECT_EQ(screen.Text(5, 30, 12), "ALICE COOPER");
  EXPECT_EQ(screen.Text(8, 8, 25), "This Month's Highest Game");
  EXPECT_EQ(screen.Text(8, 53, 8), "PLAYER 1");
  EXPECT_EQ(screen.Text(11, 68, 5), "Total");
  EXPECT_EQ(screen.Text(12, 1, 12), " 1 PLAYER 1 ");
}

}  // namespace
}  // namespace zandrel
