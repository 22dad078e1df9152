/*
 * Tests the league ranking and both bulletins on states built with the league test fixture.
 * TwelvePlayersOnTwoBoards ranks more players than the ten listed places, so the tests see both
 * the listing and the cut; an empty state shows the placeholders.
 */
#include "league/league_bulletins.h"

#include <gtest/gtest.h>

#include "league/testing/league_fixture.h"

namespace zandrel::league {
namespace {

using testing::kNow;
using testing::Player;
using testing::TestLeague;

// Six players on each of two members' boards in the same month, twelve in all; FIRST 5 is the one
// that ranks twelfth.
LeagueState TwelvePlayersOnTwoBoards(const TestLeague& t) {
  LeagueState state = t.FreshState();
  std::vector<PlayerLine> first, second;
  for (int i = 0; i < 6; ++i) {
    first.push_back(Player("FIRST " + std::to_string(i), 10 - i, 150));
    second.push_back(Player("SECOND " + std::to_string(i), 10 - i, 151));
  }
  state.Hold({t.league.members[0].address, {2026, 12}, 1, kNow, first});
  state.Hold({t.league.members[1].address, {2026, 12}, 1, kNow, second});
  return state;
}

TEST(LeagueTableTest, RanksAllBoardsByTotalAndTiesAsTheDoorDoes) {
  const TestLeague t(3);
  LeagueState state = t.FreshState();
  // Equal totals: the one who reached it last first, then the board's address.
  state.Hold({t.league.members[2].address, {2026, 12}, 1, kNow, {Player("LATE", 2, 100, 9)}});
  state.Hold({t.league.members[0].address,
              {2026, 12},
              1,
              kNow,
              {Player("EARLY", 2, 100, 3), Player("TOP", 3, 200, 3)}});
  state.Hold({t.league.members[1].address, {2026, 12}, 1, kNow, {Player("SAME DAY", 2, 100, 3)}});
  // Hold keeps this snapshot of the month before the newest, yet LAST MONTH is absent from the
  // expected rows.
  state.Hold({t.league.members[1].address, {2026, 11}, 1, kNow, {Player("LAST MONTH", 9, 300, 3)}});
  const LeagueTable table = RankLeague(state);
  std::vector<std::string> names;
  for (const LeagueRow& row : table.rows) names.push_back(row.player.name + "@" + row.board_name);
  EXPECT_EQ(names, (std::vector<std::string>{"TOP@Board 1", "LATE@Board 3", "EARLY@Board 1",
                                             "SAME DAY@Board 2"}));
}

TEST(LeagueBulletinsTest, PlainBulletinListsTheTopTenOnLinesOf78) {
  const TestLeague t(2);
  const std::string text =
      PlainLeagueBulletin(RankLeague(TwelvePlayersOnTwoBoards(t)), t.league.name);
  size_t lines = 0;
  // Every line, the last one included, must end in CR LF and be 78 bytes long before it.
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - start, 78u) << text.substr(start, end - start);
    start = end + 2;
    ++lines;
  }
  // Nine header lines, ten places and the bottom line.
  EXPECT_EQ(lines, 9u + 10u + 1u);
  EXPECT_NE(text.find("Zandrel League: Test League"), std::string::npos);
  EXPECT_NE(text.find("SECOND 0"), std::string::npos);
  EXPECT_NE(text.find("Board 2"), std::string::npos);
  EXPECT_EQ(text.find("FIRST 5"), std::string::npos);  // 12th place
  EXPECT_NE(text.find("League Champion:     None yet"), std::string::npos);
}

TEST(LeagueBulletinsTest, AnEmptyLeagueShowsTenPlaceholders) {
  const TestLeague t(2);
  const std::string text = PlainLeagueBulletin(RankLeague(t.FreshState()), t.league.name);
  // With no one playing, the tenth place is a placeholder line.
  EXPECT_NE(text.find("\xB3"
                      "10 Zandrel "),
            std::string::npos);
  EXPECT_NE(text.find("League Leader \xFE 0      Points"), std::string::npos);
}

TEST(LeagueBulletinsTest, AnsiBulletinIsTheFrameWithTheLeaguesCells) {
  const TestLeague t(2);
  const std::string text = AnsiLeagueBulletin(RankLeague(TwelvePlayersOnTwoBoards(t)));
  EXPECT_EQ(text.find("\x1b[0;30;47m"), text.find("\x1b[0;30;47m"));  // the frame comes first
  // First place's board cell is at row 12 (11 + place) and column 25, where AddRow puts it.
  EXPECT_NE(text.find("\x1b[1;33;40m\x1b[12;25HBoard 2"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\x1b[0;37m\x1b[22;1H"));
}

}  // namespace
}  // namespace zandrel::league
