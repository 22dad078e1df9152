// Player files damaged at random, through every operation that reads them. Run under the
// sanitizers this also proves that nothing reads or writes outside a field.
#include <gtest/gtest.h>

#include <random>

#include "door/records/bulletins.h"
#include "door/records/high_score_pages.h"
#include "door/records/player_file.h"
#include "door/records/testing/player_records.h"
#include "door/testing/door_fixture.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

// Each round applies one of five kinds of damage, picked uniformly.
std::string Damaged(std::string bytes, std::mt19937& random) {
  // pick(n) is uniform over 0 to n-1, so n must be at least 1.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const size_t kLengthBytes[] = {0, 26, 37, 44, 48, 52, 84};
  switch (pick(5)) {
    case 0:  // length bytes above their fields' capacities
      for (int n = 0; n < 4 && !bytes.empty(); ++n) {
        // The record index may be one past the last record; the at < size check discards such
        // writes. The new lengths are bytes 32 to 255.
        const size_t record = pick(bytes.size() / kPlayerRecordSize + 1);
        const size_t at = record * kPlayerRecordSize + kLengthBytes[pick(7)];
        if (at < bytes.size()) bytes[at] = static_cast<char>(32 + pick(224));
      }
      break;
    case 1:  // any bytes anywhere
      for (int n = 0; n < 12 && !bytes.empty(); ++n) bytes[pick(bytes.size())] = pick(256);
      break;
    case 2:  // letters where the numbers are
      for (char& c : bytes) {
        if (c >= '0' && c <= '9' && pick(3) == 0) c = static_cast<char>('A' + pick(26));
      }
      break;
    case 3:  // cut anywhere
      // The cut can leave nothing, or end partway through a record.
      bytes.resize(pick(bytes.size() + 1));
      break;
    default:  // noise of whole records
      // One to three whole records of random bytes, so the file's size is still whole.
      bytes.assign(kPlayerRecordSize * (1 + pick(3)), '\0');
      for (char& c : bytes) c = static_cast<char>(pick(256));
  }
  return bytes;
}

TEST(DamagedPlayerFileTest, NoFileBreaksTheDoor) {
  std::mt19937 random(1996);
  const std::string fixture = ReadHexFixture("three_players.hex");
  // One round in ten starts from 99 numbered players plus the three fixture records, a file over
  // kMaxPlayers.
  const std::string big = SerializePlayerRecords(NumberedPlayers(99)) + fixture;
  int refused = 0, full = 0, used = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string content = Damaged(round % 10 == 0 ? big : fixture, random);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(content.size()) +
                 " bytes");
    FakeDoor fake;
    fake.OpenLine();
    fake.WriteFile("Zandrel.dat", content);
    fake.WriteFile("rulkwin.dat", "WINNER\r\n1,000\r\n");
    // Only a non-empty file of whole records may be accepted. Anything else must throw FileError.
    const bool whole = content.size() % kPlayerRecordSize == 0 && !content.empty();
    try {
      const bool let_in =
          LookUpPlayer(fake.door().session, fake.door().records) == Ending::kNone;
      ASSERT_TRUE(whole) << "a broken file was accepted";
      if (!let_in) {
        // A whole file that still keeps the caller out counts as full.
        ++full;
        continue;
      }
    } catch (const FileError&) {
      ASSERT_FALSE(whole);
      // A refused file is left on disk exactly as it was.
      EXPECT_EQ(fake.ReadFile("Zandrel.dat"), content);
      ++refused;
      continue;
    }
    ++used;
    const RecordsState& r = fake.door().records;
    // The visit's texts must stay within their fields' widths however the lengths were damaged.
    EXPECT_LE(fake.door().records.high_game_text.size(), 3u);
    EXPECT_LE(fake.door().records.average_text.size(), 3u);
    EXPECT_LE(r.days_text.size(), 31u);

    // Counts a game before recording it, with the round number as the score.
    fake.door().records.games_this_month += 1;
    RecordGame(fake.door().session, fake.door().records, round);
    const std::string after = fake.ReadFile("Zandrel.dat");
    // Recording must leave whole records, and no more of them than kMaxPlayers.
    ASSERT_EQ(after.size() % kPlayerRecordSize, 0u);
    EXPECT_LE(after.size() / kPlayerRecordSize, kMaxPlayers);
    ReloadPlayer(fake.door().session, fake.door().records);

    // Ten Enter presses are queued ahead so that paging through the standings never waits on the
    // line.
    for (int page = 0; page < 10; ++page) fake.line.Type("\r");
    ShowStandingsPages(fake.door().session);
    const std::vector<PlayerRecord> records = PlayersOnDisk(fake);
    const WinnerRecord winner{"WINNER", "1,000"};
    // An empty frame still yields rows, so the text is never empty.
    EXPECT_FALSE(AnsiBulletin({}, records, winner).empty());
    EXPECT_FALSE(PlainBulletin(records, winner).empty());
  }
  // The draws are fixed: every kind of outcome is reached, most files are used whole.
  EXPECT_GT(refused, 20);
  EXPECT_GT(full, 5);
  EXPECT_GT(used, 150);
}

}  // namespace
}  // namespace zandrel
