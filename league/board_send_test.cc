/*
 * Tests PacketOfPlayerFile on records in memory, and SendPacket against a member-board fixture in
 * a scratch folder. The expected names have league 7, address 2-250-2-0 and the sequence as the
 * last part.
 */
#include "league/board_send.h"

#include <gtest/gtest.h>

#include "door/records/standings_files.h"
#include "door/records/testing/player_records.h"
#include "league/state_file.h"
#include "league/testing/league_fixture.h"

namespace zandrel::league {
namespace {

namespace fs = std::filesystem;
using testing::kNow;
using testing::ReadAll;

TEST(PacketOfPlayerFileTest, TakesTheNewestMonthsRecords) {
  // December wins over OLD TIMER's November. The escape byte in the third name comes out as '?'.
  // Its 12-01-2026 date is still December, so it is kept.
  const std::vector<PlayerRecord> records = {
      MakeRecord("ANN LEE", "12-12-2026", "450", "200", "150", "XXX", "3"),
      MakeRecord("OLD TIMER", "11-30-2026", "300", "150", "150", "X", "2"),
      MakeRecord("ESC\x1b"
                 "APE",
                 "12-01-2026", "0", "0", "0", "", "0"),
  };
  const Packet packet = PacketOfPlayerFile(records, kNow);
  EXPECT_EQ(packet.month, (LeagueMonth{2026, 12}));
  ASSERT_EQ(packet.players.size(), 2u);
  EXPECT_EQ(packet.players[0], (PlayerLine{"ANN LEE", "12-12-2026", 450, 200, 150, 3, 3}));
  EXPECT_EQ(packet.players[1].name, "ESC?APE");
}

TEST(PacketOfPlayerFileTest, AnEmptyFileCoversTheClocksMonth) {
  // 100 seconds past the start of March 2027 is still March 2027.
  const Packet packet = PacketOfPlayerFile({}, MonthStartUtc({2027, 3}) + 100);
  EXPECT_EQ(packet.month, (LeagueMonth{2027, 3}));
  EXPECT_TRUE(packet.players.empty());
}

class SendPacketTest : public ::testing::Test, public testing::MemberBoard {};

TEST_F(SendPacketTest, WritesASignedPacketAndTheBoardsOwnStateTakesIt) {
  const SentPacket first =
      SendPacket(paths_, scratch_.path() / "out", kNow, Resend::kOnlyWhenChanged);
  ASSERT_EQ(first.failed_check, "");
  EXPECT_EQ(first.path.filename(), "7_2-250-2-0_" + std::to_string(kNow) + ".zlp");
  // The packet verifies with keys[1], the member board's key.
  const PacketReading reading = VerifiedPacket(ReadAll(first.path), league_.keys[1].public_key());
  ASSERT_TRUE(reading.packet);
  EXPECT_EQ(reading.packet->players[0].name, "ANN LEE");
  const std::optional<LeagueState> state = ReadStateFile(paths_.state);
  ASSERT_EQ(state->snapshots.size(), 1u);
  EXPECT_NE(ReadAll(scratch_.path() / "LeagueRulk.asc").find("ANN LEE"), std::string::npos);

  // Asked again in the same second: the sequence still grows.
  const SentPacket second = SendPacket(paths_, scratch_.path() / "out", kNow, Resend::kAlways);
  // The last sequence was kNow, so NextSequence gives max(kNow+1, kNow), which is kNow+1.
  EXPECT_EQ(second.path.filename(), "7_2-250-2-0_" + std::to_string(kNow + 1) + ".zlp");
}

TEST_F(SendPacketTest, APlayerFileThatBreaksTheRulesIsNotSent) {
  // 950 pins over 3 games is above 300 a game. The refusal comes before the folder is created, so
  // "out" never exists.
  WritePlayerFile(scratch_.path() / "Zandrel.dat",
                  {MakeRecord("ANN LEE", "12-12-2026", "950", "200", "150", "XXX", "3")});
  const SentPacket sent =
      SendPacket(paths_, scratch_.path() / "out", kNow, Resend::kOnlyWhenChanged);
  EXPECT_EQ(sent.failed_check, "plausibility: a total of more than 300 pins a game");
  EXPECT_FALSE(fs::exists(scratch_.path() / "out"));
}

TEST_F(SendPacketTest, TheSamePlayersMakeNoNewPacketUnlessOneIsAskedFor) {
  const fs::path out = scratch_.path() / "out";
  const SentPacket first = SendPacket(paths_, out, kNow, Resend::kOnlyWhenChanged);
  ASSERT_FALSE(first.path.empty());
  const std::string sequence = ReadAll(paths_.sequence);
  const std::string state = ReadAll(paths_.state);

  // Same players at kNow+60: nothing is written, the sequence and state files stay byte for byte,
  // and "out" holds one file.
  const SentPacket same = SendPacket(paths_, out, kNow + 60, Resend::kOnlyWhenChanged);
  EXPECT_TRUE(same.path.empty());
  EXPECT_EQ(same.failed_check, "");
  EXPECT_EQ(same.unchanged_since, first.path.filename().string());
  EXPECT_EQ(UnchangedLine(same),
            "unchanged since " + first.path.filename().string() + ": no new packet\n");
  EXPECT_EQ(ReadAll(paths_.sequence), sequence);
  EXPECT_EQ(ReadAll(paths_.state), state);
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);

  const SentPacket asked = SendPacket(paths_, out, kNow + 120, Resend::kAlways);
  // kAlways at kNow+120 gives max(kNow+1, kNow+120), which is kNow+120.
  EXPECT_EQ(asked.path.filename(), "7_2-250-2-0_" + std::to_string(kNow + 120) + ".zlp");

  // One game more: a new packet.
  WritePlayerFile(scratch_.path() / "Zandrel.dat",
                  {MakeRecord("ANN LEE", "12-13-2026", "600", "200", "150", "XXXX", "4")});
  const SentPacket changed = SendPacket(paths_, out, kNow + 180, Resend::kOnlyWhenChanged);
  EXPECT_EQ(changed.path.filename(), "7_2-250-2-0_" + std::to_string(kNow + 180) + ".zlp");
  EXPECT_EQ(changed.unchanged_since, "");
}

}  // namespace
}  // namespace zandrel::league
