/*
 * Checks how totals get their thousands separator and how ReadWinner reads rulkwin.dat: both CR LF
 * lines, bare line feeds with a missing line, and a missing file that is logged, read as a
 * placeholder and written anew.
 */
#include "door/records/winners.h"

#include <gtest/gtest.h>

#include "door/records/standings_text.h"
#include "door/testing/door_fixture.h"

namespace zandrel {
namespace {

// The separator is placed by length alone: four characters get it after the first, five after the
// second, and other lengths stay as they are, so "1,23" becomes "1,,23".
TEST(ThousandsSeparatorTest, GoesAfterTheFirstOfFourAndTheSecondOfFive) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},          {"0", "0"},          {"987", "987"},      {"1234", "1,234"},
      {"4321", "4,321"}, {"12345", "12,345"}, {"54321", "54,321"}, {"123456", "123456"},
      {"1,23", "1,,23"},
  };
  for (const auto& [total, shown] : cases) EXPECT_EQ(WithThousandsSeparator(total), shown) << total;
}

TEST(WinnersTest, ReadsTheTwoLines) {
  FakeDoor fake;
  // The upper-case name is still found, and a good read appends nothing to the log.
  fake.WriteFile("RULKWIN.DAT", "ALICE COOPER\r\n1,234\r\n");
  const WinnerRecord winner = ReadWinner(fake.door().session).winner;
  EXPECT_EQ(winner.name, "ALICE COOPER");
  EXPECT_EQ(winner.points, "1,234");
  EXPECT_FALSE(std::filesystem::exists(fake.directory / "zandrel.log"));
}

TEST(WinnersTest, ReadsLineFeedsAndMissingLines) {
  FakeDoor fake;
  // A bare line feed ends the name, and the absent second line leaves points empty.
  fake.WriteFile("rulkwin.dat", "ALICE\n");
  const WinnerRecord winner = ReadWinner(fake.door().session).winner;
  EXPECT_EQ(winner.name, "ALICE");
  EXPECT_EQ(winner.points, "");
}

TEST(WinnersTest, AMissingFileIsLoggedAndMadeAgain) {
  FakeDoor fake;
  fake.clock.Set({1996, 3, 7, 9, 5});
  fake.WriteFile("zandrel.log", "earlier\r\n");
  const WinnerRecord winner = ReadWinner(fake.door().session).winner;
  EXPECT_EQ(winner.name, "UnKnown");
  EXPECT_EQ(winner.points, "000");
  // The caller gets "UnKnown"/"000", while the file now holds RecreateWinners' champion.
  EXPECT_EQ(fake.ReadFile("rulkwin.dat"), "The Champion\r\n5,000\r\n");
  EXPECT_EQ(fake.ReadFile("zandrel.log"),
            "earlier\r\n"
            "  Zandrel On-Line Game error checking  \r\n"
            "        RulkWin.dat Missing!          \r\n"
            "       On 03-07-1996  At 09:05\r\n"
            "    Re-Created with \"The Champion\"\r\n"
            "  \xB0\xB0\xB0\xB0\xB1\xB1\xB1\xB1\xB1\xB2\xB2\xB2\xB2\xB2\xDB\xDB\xDB\xDB\xDB\xDB\xDB"
            "\xB2\xB2\xB2\xB2\xB2\xB1\xB1\xB1\xB1\xB1\xB0\xB0\xB0\xB0\r\n");

  // A second read finds the file just made and returns its champion.
  const WinnerRecord again = ReadWinner(fake.door().session).winner;
  EXPECT_EQ(again.name, "The Champion");
  EXPECT_EQ(again.points, "5,000");
}

}  // namespace
}  // namespace zandrel
