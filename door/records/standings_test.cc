/*
 * Tests AddGame on records built in memory or from a hex fixture. The tests cover the values
 * counted into the caller's record and the caller's place among equal and passed totals. They also
 * check that other records come back byte for byte and that make-up days are taken over. Further
 * cases check that a month's fresh record is not duplicated and that the player limit never drops
 * anyone. Table cases run under SCOPED_TRACE so a failure names its case.
 */
#include "door/records/standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "door/records/testing/player_records.h"

namespace zandrel {
namespace {

using F = PlayerField;

// Thirty-one unplayed flags, the day text MakeRecord is usually given.
const std::string kUnplayed(31, 'O');

// Every game is on day 7 with the matching date text and no make-up days.
RecordedGame Game(const std::string& name, long score, int games_this_month) {
  RecordedGame game;
  game.name = name;
  game.today = "03-07-1996";
  game.day = 7;
  game.score = score;
  game.games_this_month = games_this_month;
  return game;
}

std::vector<std::string> Names(const std::vector<PlayerRecord>& records) {
  std::vector<std::string> names;
  for (const PlayerRecord& r : records) names.push_back(r.Get(F::kName));
  return names;
}

struct Expected {
  const char* total;
  const char* high;
  const char* average;
  const char* games;
};

// Compares field texts as written, and also that the last date and day 7 were set by the game.
void ExpectRecord(const PlayerRecord& r, const Expected& e) {
  EXPECT_EQ(r.Get(F::kTotalPins), e.total);
  EXPECT_EQ(r.Get(F::kHighGame), e.high);
  EXPECT_EQ(r.Get(F::kAverage), e.average);
  EXPECT_EQ(r.Get(F::kGamesPlayed), e.games);
  EXPECT_EQ(r.Get(F::kLastDate), "03-07-1996");
  EXPECT_TRUE(r.PlayedOn(7));
}

// The caller's record after one game, from the record the caller had before it.
TEST(AddGameTest, CountsTheGameInTheCallersRecord) {
  // Each case starts from at most one record of the same caller; e.g. "a better game" gives 450 +
  // 181 = 631, a high of 181 above 180, and an average of 631 / 4 = 157.
  const struct {
    const char* what;
    std::vector<PlayerRecord> before;
    long score;
    int games_this_month;
    Expected after;
  } cases[] = {
      {"the first caller ever, on the record the look-up made",
       {MakeRecord("JOHN SMITH", "03-07-1996", "0", "000", "000", kUnplayed, "0")},
       123,
       1,
       {"123", "123", "123", "1"}},
      {"a new caller", {}, 123, 1, {"123", "123", "123", "1"}},
      {"a fourth game",
       {MakeRecord("JOHN SMITH", "03-05-1996", "450", "180", "150", kUnplayed, "3")},
       110,
       4,
       {"560", "180", "140", "4"}},
      {"a better game",
       {MakeRecord("JOHN SMITH", "03-05-1996", "450", "180", "150", kUnplayed, "3")},
       181,
       4,
       {"631", "181", "157", "4"}},
      {"the average truncates",
       {MakeRecord("JOHN SMITH", "03-05-1996", "151", "151", "151", kUnplayed, "1")},
       150,
       2,
       {"301", "151", "150", "2"}},
      {"0 in a new caller's first game", {}, 0, 1, {"0", "0", "0", "1"}},
      {"0 in the first game of a month",
       {MakeRecord("JOHN SMITH", "03-01-1996", "0", "0", "0", kUnplayed, "0")},
       0,
       1,
       {"0", "0", "0", "1"}},
      {"0 on the look-up's record",
       {MakeRecord("JOHN SMITH", "03-07-1996", "0", "000", "000", kUnplayed, "0")},
       0,
       1,
       {"0", "0", "0", "1"}},
      {"a high game of 0 gives way to any score",
       {MakeRecord("JOHN SMITH", "03-05-1996", "0", "0", "0", kUnplayed, "1")},
       7,
       2,
       {"7", "7", "3", "2"}},
      {"the 100th game of the month",
       {MakeRecord("JOHN SMITH", "03-30-1996", "9900", "100", "100", kUnplayed, "99")},
       100,
       100,
       {"10000", "100", "100", "99"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Standings standings =
        AddGame(c.before, Game("JOHN SMITH", c.score, c.games_this_month)).value();
    // One record in and one out: the caller's record is neither added twice nor lost, and a new
    // caller makes the only one.
    ASSERT_EQ(standings.records.size(), 1u);
    ExpectRecord(standings.records[0], c.after);
    // The record placed in the order must match byte for byte the caller's record returned on its
    // own.
    EXPECT_EQ(standings.records[0].bytes(), standings.caller.bytes());
  }
}

// Totals before the game are 300, 200, 200, 100; e.g. DAN at 100 + 101 = 201 passes BEN and CAT
// but not ANN's 300.
TEST(AddGameTest, PlacesTheCallerAheadOfEveryEqualTotal) {
  const std::vector<PlayerRecord> before = {
      MakeRecord("ANN", "03-06-1996", "300", "150", "150", kUnplayed, "2"),
      MakeRecord("BEN", "03-06-1996", "200", "200", "200", kUnplayed, "1"),
      MakeRecord("CAT", "03-06-1996", "200", "100", "100", kUnplayed, "2"),
      MakeRecord("DAN", "03-06-1996", "100", "100", "100", kUnplayed, "1"),
  };
  // "a caller who passes an equal": CAT stays at 200, the first total not above it is BEN's, so
  // CAT moves ahead of BEN.
  const struct {
    const char* what;
    const char* name;
    long score;
    int games;
    std::vector<std::string> order;
  } cases[] = {
      {"a new caller equal to the leader", "EVE", 300, 1, {"EVE", "ANN", "BEN", "CAT", "DAN"}},
      {"a new caller equal to two others", "EVE", 200, 1, {"ANN", "EVE", "BEN", "CAT", "DAN"}},
      {"a new caller below everyone", "EVE", 99, 1, {"ANN", "BEN", "CAT", "DAN", "EVE"}},
      {"a new caller between", "EVE", 150, 1, {"ANN", "BEN", "CAT", "EVE", "DAN"}},
      {"the last climbs to equal the leader", "DAN", 200, 2, {"DAN", "ANN", "BEN", "CAT"}},
      {"the last climbs past two", "DAN", 101, 2, {"ANN", "DAN", "BEN", "CAT"}},
      {"a caller who stays put", "BEN", 0, 2, {"ANN", "BEN", "CAT", "DAN"}},
      {"a caller who passes an equal", "CAT", 0, 3, {"ANN", "CAT", "BEN", "DAN"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Names(AddGame(before, Game(c.name, c.score, c.games)).value().records), c.order);
  }
}

// Byte comparison checks that records other than the caller's pass through AddGame unchanged, not
// only their field texts.
TEST(AddGameTest, OtherRecordsAreWrittenAsTheyWereRead) {
  const std::vector<PlayerRecord> before =
      ParsePlayerRecords(ReadHexFixture("three_players.hex")).value();
  const Standings standings = AddGame(before, Game("BOB DYLAN", 110, 4)).value();
  ASSERT_EQ(Names(standings.records),
            (std::vector<std::string>{"ALICE COOPER", "BOB DYLAN", "CAROL KING"}));
  EXPECT_EQ(standings.records[0].bytes(), before[0].bytes());
  EXPECT_EQ(standings.records[2].bytes(), before[2].bytes());
  ExpectRecord(standings.records[1], {"560", "160", "140", "4"});
}

// The make-up text replaces the stored flags, then day 7 is marked; the expected text shows the
// gap at day 6 filled with "O".
TEST(AddGameTest, AMakeUpGameTakesTheMarkedDaysAndMarksTodayToo) {
  const std::vector<PlayerRecord> before = {
      MakeRecord("JOHN SMITH", "03-05-1996", "300", "150", "150", "XOXOX", "2")};
  RecordedGame game = Game("JOHN SMITH", 100, 3);
  game.make_up_days = "XXXOX";
  EXPECT_EQ(AddGame(before, game).value().caller.Get(F::kDayFlags), "XXXOXOX");
}

// The game is counted into the existing record at totals of 0 rather than beside it as a second
// record of the same name.
TEST(AddGameTest, ARecordWithTheCallersNameIsNeverDuplicated) {
  // After a change of month the file holds the caller's fresh record before any game.
  const std::vector<PlayerRecord> before = {
      MakeRecord("JOHN SMITH", "03-01-1996", "0", "0", "0", kUnplayed, "0")};
  const Standings standings = AddGame(before, Game("JOHN SMITH", 120, 1)).value();
  ASSERT_EQ(standings.records.size(), 1u);
  ExpectRecord(standings.records[0], {"120", "120", "120", "1"});
}

// New callers on several nodes can all find the 99th place free at the look-up; the games of
// all but the first find the month full, and nobody already in the month is dropped for them.
TEST(AddGameTest, AFullMonthTakesNoNewPlayerAndDropsNoOne) {
  // The cases show the limit at 99: a new caller gets in with 98 players and is refused with 99 or
  // more, while a listed player is always counted.
  const struct {
    const char* what;
    int players;
    const char* caller;
    bool kept;
  } cases[] = {
      {"the 99th place free", 98, "LATE COMER", true},
      {"the month full", 99, "LATE COMER", false},
      {"a player of the full month", 99, "PLAYER 99", true},
      {"a file from elsewhere past the limit", 120, "LATE COMER", false},
      {"a player past the limit in such a file", 120, "PLAYER 110", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Totals fall by 10 from 4990, and every game scores 4500.
    const std::vector<PlayerRecord> before = NumberedPlayers(c.players);
    const std::optional<Standings> standings = AddGame(before, Game(c.caller, 4500, 1));
    ASSERT_EQ(standings.has_value(), c.kept);
    if (!standings) continue;
    const bool new_player = std::string(c.caller) == "LATE COMER";
    EXPECT_EQ(standings->records.size(), before.size() + (new_player ? 1 : 0));
    for (const PlayerRecord& player : before) {
      // The caller's own record changes in the game, so only the others must be found unchanged.
      if (player.Get(F::kName) == c.caller) continue;
      const bool kept = std::any_of(
          standings->records.begin(), standings->records.end(),
          [&](const PlayerRecord& written) { return written.bytes() == player.bytes(); });
      EXPECT_TRUE(kept) << player.Get(F::kName);
    }
    // 5000 - 10n <= 4500 first holds at n = 50, so the new caller goes ahead of PLAYER 50, at
    // index 49.
    if (new_player) {
      EXPECT_EQ(standings->records[49].Get(F::kName), c.caller) << "placed by its total";
    }
  }
}

}  // namespace
}  // namespace zandrel
