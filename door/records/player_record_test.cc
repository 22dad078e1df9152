/*
 * Checks PlayerRecord against the DOS layout. A three-record hex fixture is read and written back
 * byte for byte, and the tests cover field rewrites that keep the bytes behind a length, cutting
 * and clamping to capacity, damaged length bytes and NUL padding, Number on odd text, day flags
 * and whole-file parsing.
 */
#include "door/records/player_record.h"

#include <gtest/gtest.h>

#include "door/records/testing/player_records.h"

namespace zandrel {
namespace {

using F = PlayerField;

TEST(PlayerRecordTest, ReadsTheDosLayoutAndWritesItBackByteForByte) {
  const std::string bytes = ReadHexFixture("three_players.hex");
  ASSERT_EQ(bytes.size(), 3 * kPlayerRecordSize);
  const std::vector<PlayerRecord> records = ParsePlayerRecords(bytes).value();
  ASSERT_EQ(records.size(), 3u);

  const PlayerRecord& alice = records[0];
  EXPECT_EQ(alice.Get(F::kName), "ALICE COOPER");
  EXPECT_EQ(alice.Get(F::kLastDate), "03-06-1996");
  EXPECT_EQ(alice.Get(F::kTotalPins), "1234");
  EXPECT_EQ(alice.Number(F::kTotalPins), 1234);
  EXPECT_EQ(alice.Get(F::kHighGame), "212");
  EXPECT_EQ(alice.Get(F::kAverage), "176");
  EXPECT_EQ(alice.Get(F::kDayFlags), "XOXXXOX");
  EXPECT_EQ(alice.Get(F::kGamesPlayed), "7");
  EXPECT_EQ(alice.PlayedDays(), 5);
  // The third record's days text has 30 flags, shorter than a month.
  EXPECT_EQ(records[2].Get(F::kDayFlags).size(), 30u);

  // Serializing the parsed records must return the fixture exactly, padding bytes included.
  EXPECT_EQ(SerializePlayerRecords(records), bytes);
}

TEST(PlayerRecordTest, RewritingAFieldLeavesTheBytesBehindItsLength) {
  PlayerRecord alice = ParsePlayerRecords(ReadHexFixture("three_players.hex")).value()[0];
  const std::string before(alice.bytes());
  // Only the length byte, now 2, and the first two text bytes change; the rest of the old name
  // stays behind the length.
  alice.Set(F::kName, "AL");
  std::string expected = before;
  expected[0] = 2;
  expected[1] = 'A';
  expected[2] = 'L';
  EXPECT_EQ(alice.bytes(), expected);
}

TEST(PlayerRecordTest, ATooLongTextIsCutToItsField) {
  PlayerRecord record;
  // 32 characters are cut to the 25 of the name field.
  record.Set(F::kName, "BARTHOLOMEW JOHNATHAN MCALLISTER");
  record.Set(F::kLastDate, "");
  EXPECT_EQ(record.Get(F::kName), "BARTHOLOMEW JOHNATHAN MCA");
  // The date's length byte at offset 26 must still be the 0 written by Set, showing the cut name
  // did not spill into it.
  EXPECT_EQ(record.bytes()[26], '\0') << "the name ran into the date";
}

// A length byte above its field's capacity reads as the whole field and no further.
TEST(PlayerRecordTest, ALengthByteAboveCapacityStaysInsideItsField) {
  struct Case {
    size_t length_offset;
    F field;
    size_t capacity;
  };
  const Case cases[] = {{0, F::kName, 25},       {26, F::kLastDate, 10}, {37, F::kTotalPins, 6},
                        {44, F::kHighGame, 3},   {48, F::kAverage, 3},   {52, F::kDayFlags, 31},
                        {84, F::kGamesPlayed, 2}};
  for (const Case& c : cases) {
    // Every byte is '7', and the length byte is 0xFF, so a field read beyond its capacity would
    // show in the result.
    std::string bytes(kPlayerRecordSize, '7');
    bytes[c.length_offset] = '\xFF';
    const PlayerRecord record(bytes);
    EXPECT_EQ(record.Get(c.field), std::string(c.capacity, '7')) << "offset " << c.length_offset;
  }
}

// A damaged length over a field the DOS door padded with NULs: the text ends at the first NUL.
TEST(PlayerRecordTest, AFieldsTextEndsAtItsFirstNul) {
  // The name's length 0xFF reaches into NUL padding, so its text ends after "ANN OTHER". The
  // total's length 3 covers "95" and a NUL, so it reads "95". The date's length byte at 26 is 0.
  std::string bytes(kPlayerRecordSize, '\0');
  const std::string name = "ANN OTHER";
  bytes[0] = '\xFF';
  bytes.replace(1, name.size(), name);
  bytes[37] = '\x03';
  bytes.replace(38, 2, "95");
  const PlayerRecord record(bytes);
  EXPECT_EQ(record.Get(F::kName), "ANN OTHER");
  EXPECT_EQ(record.Get(F::kTotalPins), "95");
  EXPECT_EQ(record.Number(F::kTotalPins), 95);
  EXPECT_EQ(record.Get(F::kLastDate), "");
}

TEST(PlayerRecordTest, NumbersThatAreNotDecimalTextReadAsZero) {
  // A leading space is accepted (" 12" reads 12), but a trailing space or any other stray
  // character makes the whole field read as 0.
  const std::pair<const char*, long> cases[] = {
      {"450", 450}, {"", 0}, {"4X0", 0}, {"12 ", 0}, {" 12", 12}, {"\xFF\xFE", 0}, {"+7", 7}};
  for (const auto& [text, value] : cases) {
    PlayerRecord record;
    record.Set(F::kTotalPins, text);
    EXPECT_EQ(record.Number(F::kTotalPins), value) << '"' << text << '"';
  }
}

TEST(PlayerRecordTest, ANumberTooBigForItsFieldHoldsTheLargestItCan) {
  const struct {
    F field;
    long value;
    const char* stored;
  } cases[] = {{F::kGamesPlayed, 99, "99"},      {F::kGamesPlayed, 100, "99"},
               {F::kGamesPlayed, 250, "99"},     {F::kTotalPins, 1234567, "999999"},
               {F::kHighGame, 1000, "999"},      {F::kAverage, -4, "0"},
               {F::kTotalPins, 123456, "123456"}};
  for (const auto& c : cases) {
    PlayerRecord record;
    record.SetNumber(c.field, c.value);
    EXPECT_EQ(record.Get(c.field), c.stored) << c.value;
  }
}

// An empty text, a lower-case 'x' and day 0 or -1 all read as unplayed.
TEST(PlayerRecordTest, DayFlags) {
  const struct {
    const char* flags;
    int day;
    bool played;
  } cases[] = {
      {"XOX", 1, true}, {"XOX", 2, false}, {"XOX", 3, true},  {"XOX", 4, false},
      {"", 1, false},   {"xXX", 1, false}, {"XXX", 0, false}, {"XXX", -1, false},
  };
  for (const auto& c : cases) {
    PlayerRecord record;
    record.Set(F::kDayFlags, c.flags);
    EXPECT_EQ(record.PlayedOn(c.day), c.played) << c.flags << " day " << c.day;
  }
  PlayerRecord thirty;
  thirty.Set(F::kDayFlags, std::string(30, 'X'));
  EXPECT_FALSE(thirty.PlayedOn(31)) << "a missing day reads as not played";
  thirty.MarkPlayed(31);
  EXPECT_EQ(thirty.Get(F::kDayFlags), std::string(31, 'X'));

  PlayerRecord short_flags;
  short_flags.Set(F::kDayFlags, "X");
  short_flags.MarkPlayed(4);
  EXPECT_EQ(short_flags.Get(F::kDayFlags), "XOOX");
}

TEST(PlayerRecordTest, AFileOfPartRecordsIsRefused) {
  const std::string bytes = ReadHexFixture("three_players.hex");
  // Every length that is not a multiple of 87 is refused, even one byte short of the whole
  // fixture.
  for (size_t length : {size_t{1}, size_t{86}, size_t{88}, size_t{173}, bytes.size() - 1}) {
    EXPECT_FALSE(ParsePlayerRecords(bytes.substr(0, length))) << length;
  }
  // No bytes make no records, and 174 bytes make exactly two.
  EXPECT_EQ(ParsePlayerRecords("").value().size(), 0u);
  EXPECT_EQ(ParsePlayerRecords(bytes.substr(0, 174)).value().size(), 2u);
}

TEST(PlayerRecordTest, AFreshRecord) {
  PlayerRecord record;
  CallerInfo caller;
  caller.first_name = "MAXIMILIAN";
  caller.last_name = "VANDERBILT-WORTHINGTON";
  StartFreshRecord(record, PlayerName(caller), "03-07-1996", "000");
  // The expected bytes are built field by field on zeros: each length byte (25, 10, 1, 3, 3, 31,
  // 1) followed by its text, with every byte behind a text left zero. The name is cut to 25
  // characters.
  std::string expected(kPlayerRecordSize, '\0');
  const std::string fields[] = {std::string("\x19") + "MAXIMILIAN VANDERBILT-WOR",
                                "\x0A"
                                "03-07-1996",
                                "\x01"
                                "0",
                                "\x03"
                                "000",
                                "\x03"
                                "000",
                                "\x1F" + std::string(31, 'O'),
                                "\x01"
                                "0"};
  const size_t offsets[] = {0, 26, 37, 44, 48, 52, 84};
  for (size_t i = 0; i < 7; ++i) expected.replace(offsets[i], fields[i].size(), fields[i]);
  EXPECT_EQ(record.bytes(), expected);
}

}  // namespace
}  // namespace zandrel
