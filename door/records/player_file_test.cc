/*
 * Tests LookUpPlayer, RecordGame and ReloadPlayer on a FakeDoor's directory, clock and line,
 * checking the player file's bytes on disk, the RecordsState left behind and what the caller is
 * sent. Most tests put records on disk with PutPlayersOnDisk or a hex fixture, run a look-up, then
 * call PlayGame, which counts the game in games_this_month before recording it, in that order.
 * Others cover the change of month and its winner file rulkwin.dat, full and unusable files, the
 * standings lock Zandrel.lck beside the player file, and leftover temporary files.
 */
#include "door/records/player_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "door/records/change_of_month.h"
#include "door/records/standings_files.h"
#include "door/records/testing/player_records.h"
#include "door/testing/door_fixture.h"
#include "door/visit/end_call.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "platform/screen_model.h"

namespace zandrel {
namespace {

using F = PlayerField;

// The day flags of a record with no day played: one 'O' for each of the kDaysInMonth (31) days, as
// StartFreshRecord writes them.
const std::string kUnplayed(31, 'O');

class PlayerFileTest : public ::testing::Test {
 protected:
  // Every test of this fixture starts with the caller's line open, so what is sent can be read
  // back. Tests that build their own FakeDoor open its line only where they read what it sent.
  PlayerFileTest() { fake_.OpenLine(); }
  Door& door() { return fake_.door(); }
  // One game of the visit, as the game loop counts and records it.
  // True when the game was kept.
  bool PlayGame(int score) {
    // The count goes up before RecordGame is called. The tests then expect the games field on disk
    // to equal the raised count, e.g. 0 after the look-up and "1" after the first game, or 3 and
    // then "4".
    ++door().records.games_this_month;
    // Any other ending (kPlayerFileFull, kCallerGone, kStopRequested) means the game was not
    // written, and the helper returns false.
    return RecordGame(door().session, door().records, score) == Ending::kNone;
  }
  FakeDoor fake_;
};

// No file exists yet. The look-up writes a fresh record for the default caller JOHN SMITH, dated
// with the clock's 03-07-1996 and "000" for high game and average. A first game of 123 then makes
// total, high and average all 123, with games 1.
TEST_F(PlayerFileTest, TheFirstCallerEverMakesTheFile) {
  LookUpPlayer(door().session, door().records);
  const std::vector<PlayerRecord> made = PlayersOnDisk(fake_);
  ASSERT_EQ(made.size(), 1u);
  PlayerRecord expected;
  StartFreshRecord(expected, "JOHN SMITH", "03-07-1996", "000");
  EXPECT_EQ(made[0].bytes(), expected.bytes());
  EXPECT_TRUE(door().records.known_player);
  EXPECT_FALSE(door().records.played_today);
  EXPECT_EQ(door().records.high_game_text, "000");
  EXPECT_EQ(door().records.average_text, "000");
  EXPECT_EQ(door().records.games_this_month, 0);

  PlayGame(123);
  const std::vector<PlayerRecord> after = PlayersOnDisk(fake_);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].Get(F::kTotalPins), "123");
  EXPECT_EQ(after[0].Get(F::kHighGame), "123");
  EXPECT_EQ(after[0].Get(F::kAverage), "123");
  EXPECT_EQ(after[0].Get(F::kGamesPlayed), "1");
  // Day 7 is marked: six 'O', the 'X' of the 7th, then 24 'O', 31 flags in all.
  EXPECT_EQ(after[0].Get(F::kDayFlags), "OOOOOOX" + std::string(24, 'O'));
  EXPECT_EQ(door().records.average_text, "123");
  EXPECT_EQ(door().records.days_text, after[0].Get(F::kDayFlags));
}

// played_today is true only when the flag at today's day number is an upper-case 'X'. "XOXOXX" has
// six flags, so on the 7th the flag is missing and the day reads as unplayed. Likewise 30 flags on
// the 31st give false, and 31 give true.
TEST_F(PlayerFileTest, FindsTheCallerAndWhetherTheCallerPlayedToday) {
  const struct {
    const char* what;
    LocalTime now;
    const char* days;
    bool played_today;
  } cases[] = {
      {"played today", {1996, 3, 7, 21, 5}, "XOXOXOX", true},
      {"played yesterday", {1996, 3, 7, 21, 5}, "XOXOXX", false},
      {"a lower-case x", {1996, 3, 7, 21, 5}, "XOXOXOx", false},
      {"30 flags on the 31st", {1996, 3, 31, 21, 5}, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", false},
      {"31 flags on the 31st", {1996, 3, 31, 21, 5}, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDoor fake;
    fake.clock.Set(c.now);
    // ANN OTHER leads the file, so the look-up must match the caller by name and not take the
    // first record.
    PutPlayersOnDisk(fake,
                     {MakeRecord("ANN OTHER", "03-01-1996", "900", "200", "180", "X", "5"),
                      MakeRecord("JOHN SMITH", "03-01-1996", "450", "87", "75", c.days, "6")});
    LookUpPlayer(fake.door().session, fake.door().records);
    const RecordsState& r = fake.door().records;
    EXPECT_TRUE(r.known_player);
    EXPECT_EQ(r.played_today, c.played_today);
    EXPECT_EQ(fake.door().records.high_game_text, "87");
    EXPECT_EQ(fake.door().records.average_text, "75");
    // games_this_month is taken from the caller's games field, "6", not from the leader's "5".
    EXPECT_EQ(r.games_this_month, 6);
    EXPECT_EQ(r.days_text, c.days);
  }
}

// An unknown caller is not written at the look-up. The first recorded game appends the caller as a
// fourth record, behind the three on disk.
TEST_F(PlayerFileTest, ACallerNotInTheFileStartsOnZeros) {
  PutPlayersOnDisk(fake_, NumberedPlayers(3));
  LookUpPlayer(door().session, door().records);
  EXPECT_FALSE(door().records.known_player);
  EXPECT_EQ(door().records.high_game_text, "000");
  EXPECT_EQ(door().records.games_this_month, 0);
  EXPECT_EQ(PlayersOnDisk(fake_).size(), 3u) << "the look-up adds nobody";

  PlayGame(200);
  const std::vector<PlayerRecord> after = PlayersOnDisk(fake_);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[3].Get(F::kName), "JOHN SMITH");
}

// The file is found under its upper-case name and rewritten under that same name. No second file
// spelled Zandrel.dat appears.
TEST_F(PlayerFileTest, TheFileIsFoundWithoutRegardToCaseAndKeepsItsName) {
  fake_.WriteFile("ZANDREL.DAT", SerializePlayerRecords(NumberedPlayers(2)));
  LookUpPlayer(door().session, door().records);
  PlayGame(150);
  EXPECT_EQ(ParsePlayerRecords(fake_.ReadFile("ZANDREL.DAT")).value().size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(fake_.directory / "Zandrel.dat"));
}

// three_players.hex holds three 87-byte records, and BOB DYLAN is the second, bytes 87 to 173. His
// stored total is 450 over 3 games. A game of 110 makes 560 pins over 4 games, so the average is
// 560 / 4 = 140. The high game stays 160 because 110 is lower.
TEST_F(PlayerFileTest, RecordingRewritesOnlyTheCallersRecord) {
  const std::string fixture = ReadHexFixture("three_players.hex");
  fake_.WriteFile("Zandrel.dat", fixture);
  door().session.caller.first_name = "BOB";
  door().session.caller.last_name = "DYLAN";
  LookUpPlayer(door().session, door().records);
  EXPECT_EQ(fake_.ReadFile("Zandrel.dat"), fixture) << "the look-up only reads";
  ASSERT_EQ(door().records.games_this_month, 3);
  PlayGame(110);

  const std::string after = fake_.ReadFile("Zandrel.dat");
  ASSERT_EQ(after.size(), fixture.size());
  // The records before and after BOB's must come back byte for byte, including whatever lies
  // behind their field lengths.
  EXPECT_EQ(after.substr(0, 87), fixture.substr(0, 87));
  EXPECT_EQ(after.substr(174), fixture.substr(174));
  const PlayerRecord bob(after.substr(87, 87));
  EXPECT_EQ(bob.Get(F::kTotalPins), "560");
  EXPECT_EQ(bob.Get(F::kGamesPlayed), "4");
  EXPECT_EQ(bob.Get(F::kAverage), "140");
  EXPECT_EQ(bob.Get(F::kHighGame), "160");
  EXPECT_EQ(door().records.average_text, "140");
}

// The fixture's bytes stay untouched at the front, and the new caller's 87 bytes follow them.
TEST_F(PlayerFileTest, ANewCallerIsAddedBehindTheFixturesRecordsUntouched) {
  const std::string fixture = ReadHexFixture("three_players.hex");
  fake_.WriteFile("Zandrel.dat", fixture);
  LookUpPlayer(door().session, door().records);
  PlayGame(200);
  const std::string after = fake_.ReadFile("Zandrel.dat");
  ASSERT_EQ(after.size(), fixture.size() + 87);
  EXPECT_EQ(after.substr(0, fixture.size()), fixture);
}

// The stored flags mark day 7, the clock's day, so the caller counts as having played today.
TEST_F(PlayerFileTest, MakeUpGamesTakeTheChosenDay) {
  PutPlayersOnDisk(fake_, {MakeRecord("JOHN SMITH", "03-05-1996", "300", "150", "150",
                                      "XOXOXXX" + std::string(24, 'O'), "2")});
  LookUpPlayer(door().session, door().records);
  ASSERT_TRUE(door().records.played_today);
  // The make-up days hand back the flags with day 2 marked.
  door().records.days_text = "XXXOXXX" + std::string(24, 'O');
  door().records.make_up_mode = true;
  PlayGame(100);
  EXPECT_EQ(PlayersOnDisk(fake_)[0].Get(F::kDayFlags), "XXXOXXX" + std::string(24, 'O'));
}

// No look-up runs first: ReloadPlayer finds the caller in the file by name on its own.
TEST_F(PlayerFileTest, ReloadTakesTheCallersHighGameAndAverage) {
  PutPlayersOnDisk(fake_, {MakeRecord("ANN OTHER", "03-01-1996", "900", "200", "180", "X", "5"),
                           MakeRecord("JOHN SMITH", "03-01-1996", "450", "87", "75", "X", "6")});
  ReloadPlayer(door().session, door().records);
  EXPECT_EQ(door().records.high_game_text, "87");
  EXPECT_EQ(door().records.average_text, "75");

  // Renaming the caller leaves nobody matching, and the values already held stay as they were.
  door().session.caller.first_name = "NOT";
  ReloadPlayer(door().session, door().records);
  EXPECT_EQ(door().records.high_game_text, "87") << "nobody else's values are taken";
}

// 99 records is kMaxPlayers, so a caller not among them is refused. The test expects the refusal
// on screen rows 12 to 14 from column 20, naming the caller and the count, then pauses of 4000 ms
// and 500 ms. It ends with colors reset and the screen cleared, and the file is left unchanged.
TEST_F(PlayerFileTest, AFullFileRefusesANewCaller) {
  PutPlayersOnDisk(fake_, NumberedPlayers(99));
  const std::string before = fake_.ReadFile("Zandrel.dat");
  EXPECT_EQ(LookUpPlayer(door().session, door().records), Ending::kPlayerFileFull)
      << "the caller was let in";
  ScreenModel caller_screen;
  // Only the output before the first color reset is fed to the screen model, so the refusal is
  // read before the closing clear wipes it.
  caller_screen.Feed(fake_.line.sent().substr(0, fake_.line.sent().find("\x1b[0m")));
  const std::string refusal = caller_screen.Text(12, 20, 60) + caller_screen.Text(13, 20, 60) +
                              caller_screen.Text(14, 20, 60);
  EXPECT_NE(refusal.find("JOHN"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("99"), std::string::npos) << refusal;
  EXPECT_EQ(caller_screen.At(12, 20).attribute, (TextAttribute{10, 0}));
  EXPECT_EQ(fake_.clock.delays(), (std::vector<int>{4000, 500}));
  EXPECT_TRUE(fake_.line.sent().ends_with("\x1b[0m\x1b[2J")) << "colors reset, screen clear";
  EXPECT_EQ(fake_.ReadFile("Zandrel.dat"), before);
}

// A full file still admits a caller already in it. The game updates that caller's record, and the
// count stays 99.
TEST_F(PlayerFileTest, AFullFileLetsItsPlayersIn) {
  std::vector<PlayerRecord> full = NumberedPlayers(98);
  full.push_back(MakeRecord("JOHN SMITH", "03-01-1996", "10", "10", "10", "X", "1"));
  PutPlayersOnDisk(fake_, full);
  LookUpPlayer(door().session, door().records);
  EXPECT_TRUE(door().records.known_player);
  PlayGame(100);
  EXPECT_EQ(PlayersOnDisk(fake_).size(), 99u);
}

// The caller passed the look-up with the 99th place free; another node's new caller took it
// before this game ended.
TEST_F(PlayerFileTest, AMonthThatFilledDuringTheGameDropsNobodyAndTellsTheCaller) {
  // The look-up sees 98 records and lets the new caller in. The file is then replaced with 99
  // records, as if another node's caller took the last place during the game.
  PutPlayersOnDisk(fake_, NumberedPlayers(98));
  LookUpPlayer(door().session, door().records);
  PutPlayersOnDisk(fake_, NumberedPlayers(99));
  const std::string before = fake_.ReadFile("Zandrel.dat");
  fake_.ClearOutput();
  EXPECT_FALSE(PlayGame(4500)) << "the game was kept";
  EXPECT_EQ(fake_.ReadFile("Zandrel.dat"), before);

  // In the words, colors and pauses of the look-up's refusal.
  FakeDoor refused_at_look_up;
  refused_at_look_up.OpenLine();
  PutPlayersOnDisk(refused_at_look_up, NumberedPlayers(99));
  EXPECT_EQ(LookUpPlayer(refused_at_look_up.door().session, refused_at_look_up.door().records),
            Ending::kPlayerFileFull);
  EXPECT_EQ(fake_.line.sent(), refused_at_look_up.line.sent());
  EXPECT_EQ(fake_.clock.delays(), refused_at_look_up.clock.delays());

  // The refused score is kept only in the error log zandrel.log.
  const std::string log = fake_.ReadFile("zandrel.log");
  EXPECT_NE(log.find("\r\n  month full: the game was not kept   \r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n    JOHN SMITH bowled 4500, not kept\r\n"), std::string::npos) << log;
}

// The month is taken from the date's first two characters; the year does not count.
TEST_F(PlayerFileTest, RecordsOfThisMonthInAnotherYearDoNotCloseTheMonth) {
  // The record's month, 03, matches the clock's March, so its year, 1995, does not close the
  // month. No record is dropped and no winner file is written.
  PutPlayersOnDisk(fake_, {MakeRecord("ANN OTHER", "03-30-1995", "900", "200", "180", "X", "5")});
  LookUpPlayer(door().session, door().records);
  EXPECT_EQ(PlayersOnDisk(fake_).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(fake_.directory / "rulkwin.dat"));
}

// StartsNewMonth(date, today) is true only for a real MM-DD-YYYY date whose month differs from
// today's. 02-29-1996 is a leap day and counts, but 02-29-1995 and 02-30-1996 are not real dates.
// Any other shape is refused: one-digit month, slashes, a two-digit year, a stray letter or a
// trailing space.
TEST(StartsNewMonthTest, OnlyARealDateOfAnotherMonth) {
  const struct {
    const char* date;
    bool starts;
  } cases[] = {
      {"02-28-1996", true},  {"04-30-1996", true},  {"02-29-1996", true},
      {"03-01-1996", false}, {"03-31-1995", false}, {"13-45-2026", false},
      {"", false},           {"02-30-1996", false}, {"02-29-1995", false},
      {"00-10-1996", false}, {"2-28-1996", false},  {"02/28/1996", false},
      {"02-28-96", false},   {"0x-28-1996", false}, {"02-28-1996 ", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartsNewMonth(c.date, "03-07-1996"), c.starts) << "\"" << c.date << "\"";
  }
}

// A record whose date cannot be read, among good ones: neither the look-up nor a recorded
// game takes it for a change of month, and it stays as it was.
TEST_F(PlayerFileTest, ARecordWithAnUnreadableDateLosesNoMonth) {
  // "03-45-1996" has the current month but no real day, so it is unreadable as a date too.
  for (const char* bad : {"13-45-2026", "", "03-45-1996"}) {
    SCOPED_TRACE(bad);
    FakeDoor fake;
    fake.OpenLine();
    const std::vector<PlayerRecord> players = {
        MakeRecord("ANN OTHER", "03-06-1996", "900", "200", "180", "XOXXOX", "5"),
        MakeRecord("BAD DATE", bad, "500", "150", "125", "XX", "4"),
        MakeRecord("CAT", "03-04-1996", "300", "150", "150", "OOOX", "2")};
    PutPlayersOnDisk(fake, players);
    LookUpPlayer(fake.door().session, fake.door().records);
    EXPECT_EQ(PlayersOnDisk(fake).size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(fake.directory / "rulkwin.dat")) << "no winner";

    // Counted as PlayGame counts, but on this loop's own door.
    ++fake.door().records.games_this_month;
    RecordGame(fake.door().session, fake.door().records, 100);
    const std::vector<PlayerRecord> after = PlayersOnDisk(fake);
    ASSERT_EQ(after.size(), 4u);
    // After the game the unreadable record is still second, byte for byte, among four records.
    EXPECT_EQ(after[1].bytes(), players[1].bytes()) << "the record is kept as it was";
  }
}

// The clock reads April 2 while the fixture is dated in March, so the look-up closes March. It
// writes the leader, ALICE COOPER, with her total 1234 as "1,234" to rulkwin.dat, then replaces
// the file with one fresh record for the caller, "0" in every number field.
TEST_F(PlayerFileTest, TheFirstCallerOfAMonthClosesTheOldOne) {
  fake_.WriteFile("Zandrel.dat", ReadHexFixture("three_players.hex"));
  fake_.clock.Set({1996, 4, 2, 9, 30});
  // A value left from before the look-up, which the look-up must reset to "000".
  door().records.high_game_text = "212";
  LookUpPlayer(door().session, door().records);

  EXPECT_EQ(fake_.ReadFile("rulkwin.dat"), "ALICE COOPER\r\n1,234\r\n");
  const std::vector<PlayerRecord> fresh = PlayersOnDisk(fake_);
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh[0].Get(F::kName), "JOHN SMITH");
  EXPECT_EQ(fresh[0].Get(F::kLastDate), "04-02-1996");
  EXPECT_EQ(fresh[0].Get(F::kTotalPins), "0");
  EXPECT_EQ(fresh[0].Get(F::kHighGame), "0");
  EXPECT_EQ(fresh[0].Get(F::kAverage), "0");
  EXPECT_EQ(fresh[0].Get(F::kDayFlags), kUnplayed);
  EXPECT_EQ(fresh[0].Get(F::kGamesPlayed), "0");
  const RecordsState& r = door().records;
  // The caller counts as new for the month even though the look-up has just written a record for
  // the caller.
  EXPECT_FALSE(r.known_player);
  EXPECT_FALSE(r.played_today);
  EXPECT_EQ(r.games_this_month, 0);
  EXPECT_EQ(door().records.high_game_text, "000");
  EXPECT_EQ(door().records.average_text, "000");

  PlayGame(140);
  const std::vector<PlayerRecord> after = PlayersOnDisk(fake_);
  // The game goes to the fresh record rather than appending a second one for the same name.
  ASSERT_EQ(after.size(), 1u) << "the caller's fresh record takes the game";
  EXPECT_EQ(after[0].Get(F::kTotalPins), "140");
  EXPECT_EQ(after[0].Get(F::kGamesPlayed), "1");
}

// The cases show a comma only for four- and five-digit totals: "4321" is written "4,321", "987" as
// it is, and "123456" without a separator.
TEST_F(PlayerFileTest, TheWinnersTotalCarriesItsThousandsSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"987", "987"}, {"4321", "4,321"}, {"54321", "54,321"}, {"123456", "123456"}};
  for (const auto& [total, written] : cases) {
    FakeDoor fake;
    PutPlayersOnDisk(fake, {MakeRecord("LEADER", "02-28-1996", total, "200", "180", "X", "5")});
    LookUpPlayer(fake.door().session, fake.door().records);
    EXPECT_EQ(fake.ReadFile("rulkwin.dat"), std::string("LEADER\r\n") + written + "\r\n");
  }
}

// A file the door cannot use ends it with the file named, and the file is left as it was.
TEST_F(PlayerFileTest, AnUnusableFileEndsTheDoorAndIsLeftAlone) {
  const std::string fixture = ReadHexFixture("three_players.hex");
  const struct {
    const char* what;
    std::string content;
    const char* complaint;
  } cases[] = {
      {"empty", "", "holds no record"},
      {"a record cut short", fixture.substr(0, fixture.size() - 1), "87-byte records"},
      {"a byte too many", fixture + "\x1a", "87-byte records"},
  };
  using Operation = void (*)(Door&);
  const std::pair<const char*, Operation> operations[] = {
      {"look-up", [](Door& door) { LookUpPlayer(door.session, door.records); }},
      {"record", [](Door& door) { RecordGame(door.session, door.records, 100); }},
      {"reload", [](Door& door) { ReloadPlayer(door.session, door.records); }}};
  for (const auto& c : cases) {
    for (const auto& [name, operation] : operations) {
      SCOPED_TRACE(std::string(c.what) + ", " + name);
      // An empty file is tried only with the look-up, because recording and reloading take it as a
      // file with no records.
      if (c.content.empty() && std::string(name) != "look-up") continue;
      FakeDoor fake;
      fake.WriteFile("Zandrel.dat", c.content);
      // A counted game, as PlayGame would leave before recording.
      fake.door().records.games_this_month = 1;
      try {
        operation(fake.door());
        ADD_FAILURE() << "no error";
      } catch (const FileError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Zandrel.dat"), std::string::npos) << message;
        EXPECT_NE(message.find(c.complaint), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
      }
      EXPECT_EQ(fake.ReadFile("Zandrel.dat"), c.content);
      EXPECT_TRUE(fake.line.sent().empty());
    }
  }
}

// Another program holds the standings lock for ever: the wait ends at the door's bound,
// naming the lock, with the player file as it was.
TEST_F(PlayerFileTest, AHeldLockEndsTheWaitAtTheBound) {
  PutPlayersOnDisk(fake_, NumberedPlayers(3));
  const std::string before = fake_.ReadFile("Zandrel.dat");
  // Another FileLock takes Zandrel.lck at once and never lets it go during the test.
  FileLock stuck(fake_.directory / "Zandrel.lck");
  ASSERT_TRUE(stuck.Take(fake_.clock, 0, [] { return true; }) == FileLock::Wait::kTaken);
  // The bound is 2000 ms. Each operation's pauses must add up to exactly that, and the error must
  // read "2 s".
  door().session.os.standings_lock_wait_ms = 2000;
  fake_.clock.ClearDelays();
  using Operation = void (*)(Door&);
  for (Operation operation :
       {Operation{[](Door& door) { LookUpPlayer(door.session, door.records); }},
        Operation{[](Door& door) { RecordGame(door.session, door.records, 100); }}}) {
    try {
      operation(door());
      ADD_FAILURE() << "the lock was taken";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), (fake_.directory / "Zandrel.lck").string());
      EXPECT_EQ(error.problem(), "held by another program for 2 s");
    }
    int waited = 0;
    for (int delay : fake_.clock.delays()) waited += delay;
    EXPECT_EQ(waited, 2000);
    // The pauses are cleared between operations, so each sum covers one wait only.
    fake_.clock.ClearDelays();
  }
  EXPECT_EQ(fake_.ReadFile("Zandrel.dat"), before);
}

// A dropped carrier during the wait makes the look-up return kCallerGone instead of throwing.
// EndCall then exits through ProgramExit and logs the lost carrier.
TEST_F(PlayerFileTest, ACallerWhoHangsUpWhileTheLockIsHeldIsALostCall) {
  FileLock stuck(fake_.directory / "Zandrel.lck");
  ASSERT_TRUE(stuck.Take(fake_.clock, 0, [] { return true; }) == FileLock::Wait::kTaken);
  fake_.line.DropCarrier();
  const Ending stopped = LookUpPlayer(door().session, door().records);
  EXPECT_EQ(stopped, Ending::kCallerGone);
  EXPECT_THROW(EndCall(door(), stopped), ProgramExit);
  EXPECT_NE(fake_.ReadFile("zandrel.log").find("carrier dropped!!"), std::string::npos);
}

// Nodes share standings by linking Zandrel.dat to one file: the lock lies beside that file,
// and recording a game keeps the link.
TEST_F(PlayerFileTest, ALinkedPlayerFileIsSharedWithItsLock) {
  // Zandrel.dat becomes a relative symlink into shared/, where the real file now lies.
  const std::filesystem::path shared = fake_.directory / "shared";
  std::filesystem::create_directory(shared);
  PutPlayersOnDisk(fake_, NumberedPlayers(2));
  std::filesystem::rename(fake_.directory / "Zandrel.dat", shared / "Zandrel.dat");
  std::filesystem::create_symlink("shared/Zandrel.dat", fake_.directory / "Zandrel.dat");

  PlayGame(100);
  EXPECT_TRUE(std::filesystem::is_symlink(fake_.directory / "Zandrel.dat"));
  EXPECT_EQ(PlayersOnDisk(fake_).size(), 3u);
  // The lock is made beside the link's target, not beside the link, so every node linked to that
  // file waits on the same lock.
  EXPECT_TRUE(std::filesystem::exists(shared / "Zandrel.lck"));
  EXPECT_FALSE(std::filesystem::exists(fake_.directory / "Zandrel.lck"));

  FileLock other_node(shared / "Zandrel.lck");
  ASSERT_TRUE(other_node.Take(fake_.clock, 0, [] { return true; }) == FileLock::Wait::kTaken);
  // With another node holding the shared lock and a bound of 0, recording fails at once with
  // FileError.
  door().session.os.standings_lock_wait_ms = 0;
  EXPECT_THROW(PlayGame(100), FileError);
}

// A door killed mid-write left its temporary file; the next door to take the lock removes it.
TEST_F(PlayerFileTest, TemporaryFilesOfKilledWritersAreRemovedUnderTheLock) {
  // The child exits at once and is reaped, so its pid names a process that no longer runs. The
  // leftover files carry that pid as their suffix.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string leftover = "Zandrel.dat.new." + std::to_string(child);
  fake_.WriteFile(leftover, "half a file");
  fake_.WriteFile("rulkwin.dat.new." + std::to_string(child), "half");
  LookUpPlayer(door().session, door().records);
  EXPECT_FALSE(std::filesystem::exists(fake_.directory / leftover));
  EXPECT_FALSE(
      std::filesystem::exists(fake_.directory / ("rulkwin.dat.new." + std::to_string(child))));
}

// A directory in the player file's place must be named as a directory in the error.
TEST_F(PlayerFileTest, AFolderPlayerFileIsNamedForWhatItIs) {
  std::filesystem::create_directory(fake_.directory / "Zandrel.dat");
  try {
    LookUpPlayer(door().session, door().records);
    ADD_FAILURE() << "a folder was read as a player file";
  } catch (const FileError& error) {
    EXPECT_EQ(error.problem(), "is a directory, not a file");
  }
}

// The look-up made the file. Once the file is removed, recording throws rather than writing a new
// file.
TEST_F(PlayerFileTest, AGameAfterTheFileVanishedIsAnError) {
  LookUpPlayer(door().session, door().records);
  std::filesystem::remove(fake_.directory / "Zandrel.dat");
  EXPECT_THROW(RecordGame(door().session, door().records, 100), FileError);
}

// An empty file is an error for the look-up only: it cannot find the caller in it. Later
// readers take it as no record at all.
TEST_F(PlayerFileTest, RecordingIntoAnEmptyFileAddsTheCaller) {
  // No look-up runs: recording alone turns the empty file into one record.
  fake_.WriteFile("Zandrel.dat", "");
  PlayGame(100);
  EXPECT_EQ(PlayersOnDisk(fake_).size(), 1u);
}

}  // namespace
}  // namespace zandrel
