/*
 * Tests Admit against a small league built by TestLeague, in which each member signs packets and
 * the coordinator signs league files. Each test starts from FreshState, feeds signed files, and
 * checks both the Admission returned and the state afterwards. A table of bad inputs covers each
 * refusal with the exact check string Admit must report, and its test requires the state to be
 * unchanged after every row. Other tests cover re-sent files held already, single-bit corruption,
 * the month clock slack, and how a new epoch or a removed member prunes snapshots.
 */
#include "league/admission.h"

#include <gtest/gtest.h>

#include <functional>

#include "league/testing/league_fixture.h"

namespace zandrel::league {
namespace {

using testing::kNow;
using testing::Player;
using testing::TestLeague;

// A second packet with a higher sequence, for the same board and month, replaces the first: one
// snapshot remains, holding the later players.
TEST(AdmissionTest, AGoodPacketReplacesTheBoardsSnapshotOfItsMonth) {
  const TestLeague t(2);
  LeagueState state = t.FreshState();
  const Packet first = t.PacketOf(0, 10, {Player("ANN LEE", 2, 150)});
  // An empty failed_check means the first packet got in, and the replacement test below depends on
  // that.
  ASSERT_EQ(Admit(state, t.Signed(first, 0), kNow).failed_check, "");
  const Packet later = t.PacketOf(0, 11, {Player("ANN LEE", 3, 150), Player("BO DIN", 1, 90)});
  const Admission admission = Admit(state, t.Signed(later, 0), kNow);
  EXPECT_EQ(admission.taken, Admission::Taken::kPacket);
  EXPECT_EQ(admission.from, t.league.members[0].address);
  EXPECT_EQ(admission.sequence, 11);
  ASSERT_EQ(state.snapshots.size(), 1u);
  EXPECT_EQ(state.snapshots[0].players, later.players);
}

// The months arrive out of order (September, October, December, November). The state still ends
// with November and December only, ordered by month.
TEST(AdmissionTest, KeepsTheNewestMonthAndTheOneBefore) {
  const TestLeague t(1);
  LeagueState state = t.FreshState();
  long long sequence = 1;
  for (LeagueMonth month : {LeagueMonth{2026, 9}, LeagueMonth{2026, 10}, LeagueMonth{2026, 12},
                            LeagueMonth{2026, 11}}) {
    // The sequence rises with every packet, so the sequence check never refuses one of them.
    Packet packet = t.PacketOf(0, sequence++, {});
    packet.month = month;
    Admit(state, t.Signed(packet, 0), kNow);
  }
  ASSERT_EQ(state.snapshots.size(), 2u);
  EXPECT_EQ(state.snapshots[0].month, (LeagueMonth{2026, 11}));
  EXPECT_EQ(state.snapshots[1].month, (LeagueMonth{2026, 12}));
}

// One row for each way a file from the inbox is refused: what is done to a good league's
// good file, and the check the refusal must name. The state stays as it was.
struct BadInput {
  const char* what;
  // Builds the bad file from the fixture and may first change the state, for example by admitting
  // a league file or raising a serial, so that the refusal depends on what is held. The test
  // copies the state only after this runs.
  std::function<std::string(TestLeague& t, LeagueState& state)> file;
  // Compared exactly with failed_check, so a reworded refusal string in admission.cc must be
  // changed here too.
  const char* check;
};

// A one-player packet at sequence 20, signed with the board's own member key. The sequence rows
// test 19 and 20 against it.
std::string GoodPacket(TestLeague& t, size_t board = 0) {
  return t.Signed(t.PacketOf(board, 20, {Player("ANN LEE", 2, 150)}), board);
}

const BadInput kBadInputs[] = {
    {"a packet signed by a non-member",
     [](TestLeague& t, LeagueState&) {
       Packet p = t.PacketOf(0, 20, {});
       p.from = {2, 250, 99, 0};
       // The address check comes before the signature in AdmitPacket, so node 99, which is not a
       // member, is refused by address whatever key signed it.
       return SignedPacket(p, SecretKey::Generate());
     },
     "member address"},
    {"a member's packet signed with another key",
     [](TestLeague& t, LeagueState&) { return SignedPacket(t.PacketOf(0, 20, {}), t.keys[1]); },
     "signature"},
    {"a packet of a member removed from the league",
     [](TestLeague& t, LeagueState& state) {
       LeagueFile without = t.league;
       without.serial = 2;
       without.members.erase(without.members.begin());
       // The league file without member 0 is admitted first, so board 0's good packet then names
       // an address the league no longer has.
       Admit(state, t.SignedLeague(without), kNow);
       return GoodPacket(t);
     },
     "member address"},
    {"a packet signed by a member's old key after it was re-added with a new one",
     [](TestLeague& t, LeagueState& state) {
       // t.keys[0] itself is unchanged; only the state's league gets the new public key, so the
       // old key's signature no longer verifies.
       const SecretKey old_key = t.keys[0];
       LeagueFile renewed = t.league;
       renewed.serial = 2;
       renewed.members[0].key = SecretKey::Generate().public_key();
       Admit(state, t.SignedLeague(renewed), kNow);
       return SignedPacket(t.PacketOf(0, 20, {}), old_key);
     },
     "signature"},
    {"a league file not signed by the coordinator",
     [](TestLeague& t, LeagueState&) {
       LeagueFile forged = t.league;
       forged.serial = 2;
       // Serial 2 is newer than the one held, so only the signature can refuse this file: a member
       // signed it, not the coordinator.
       return SignedLeagueFile(forged, t.keys[0]);
     },
     "coordinator's signature"},
    {"a league file of another coordinator naming itself",
     [](TestLeague& t, LeagueState&) {
       const SecretKey other = SecretKey::Generate();
       LeagueFile forged = t.league;
       forged.serial = 2;
       // The file names its own signer as coordinator, but verification uses the coordinator key
       // held in the state, so the key the file names plays no part.
       forged.coordinator = other.public_key();
       return SignedLeagueFile(forged, other);
     },
     "coordinator's signature"},
    {"another league file of the serial held",
     [](TestLeague& t, LeagueState&) {
       // Same serial as held but different content: it is not the held file, so it is refused
       // instead of being reported as held already.
       LeagueFile renamed = t.league;
       renamed.name = "Renamed League";
       return t.SignedLeague(renamed);
     },
     "serial not newer"},
    {"a league file of a serial older than the one held",
     [](TestLeague& t, LeagueState& state) {
       // The state's serial is raised directly, so the coordinator's serial 2 file is older than
       // the one held.
       state.league.serial = 3;
       LeagueFile older = t.league;
       older.serial = 2;
       return t.SignedLeague(older);
     },
     "serial not newer"},
    {"a league file of an older epoch",
     [](TestLeague& t, LeagueState& state) {
       state.league.epoch = 3;
       LeagueFile older = t.league;
       older.epoch = 2;
       // Serial 5 would be newer, so the epoch check refuses this file; in AdmitLeagueFile it runs
       // before the serial comparison.
       older.serial = 5;
       return t.SignedLeague(older);
     },
     "older epoch"},
    {"a packet of another league",
     [](TestLeague& t, LeagueState&) {
       Packet p = t.PacketOf(0, 20, {});
       // Signed by the right member, yet refused at the league number in the head, before the
       // signature is checked.
       p.league = 8;
       return t.Signed(p, 0);
     },
     "league number"},
    {"a packet of an older epoch",
     [](TestLeague& t, LeagueState& state) {
       // Signed under epoch 1 before the restart. Once epoch 2 is admitted, the epoch this packet
       // claims is older.
       const std::string old = GoodPacket(t);
       LeagueFile restarted = t.league;
       restarted.epoch = 2;
       restarted.serial = 2;
       Admit(state, t.SignedLeague(restarted), kNow);
       return old;
     },
     "older epoch"},
    {"a month ahead of the clock by more than a day",
     [](TestLeague& t, LeagueState&) {
       Packet p = t.PacketOf(0, 20, {});
       // Against the fixture's clock, January 2027 starts more than kMonthClockSlack ahead.
       p.month = {2027, 1};
       return t.Signed(p, 0);
     },
     "month in the future"},
    {"a sequence not newer than the one held",
     [](TestLeague& t, LeagueState& state) {
       Admit(state, GoodPacket(t), kNow);
       // With sequence 20 held, 19 is refused even though its players differ.
       return t.Signed(t.PacketOf(0, 19, {Player("ANN LEE", 3, 150)}), 0);
     },
     "sequence not newer"},
    {"another packet of the sequence held",
     [](TestLeague& t, LeagueState& state) {
       Admit(state, GoodPacket(t), kNow);
       // Sequence 20 again but with a different game count: IsHeld fails, so this is a refusal,
       // not held already.
       return t.Signed(t.PacketOf(0, 20, {Player("ANN LEE", 3, 150)}), 0);
     },
     "sequence not newer"},
    {"a truncated packet",
     [](TestLeague& t, LeagueState&) {
       const std::string good = GoodPacket(t);
       // The head still reads, so cutting the last ten bytes is caught when the signature is
       // verified.
       return good.substr(0, good.size() - 10);
     },
     "signature"},
    {"a packet of 100 players",
     [](TestLeague& t, LeagueState&) {
       std::vector<PlayerLine> players;
       // One hundred players are refused by the grammar before plausibility runs.
       for (int i = 0; i < 100; ++i) players.push_back(Player("P" + std::to_string(i), 1, 100));
       return t.Signed(t.PacketOf(0, 20, players), 0);
     },
     "grammar"},
    {"a game of 301 pins",
     [](TestLeague& t, LeagueState&) {
       // 301 pins in one game fails the grammar, not plausibility.
       return t.Signed(t.PacketOf(0, 20, {Player("A", 1, 301)}), 0);
     },
     "grammar"},
    {"a total above 300 pins a game",
     [](TestLeague& t, LeagueState&) {
       PlayerLine p = Player("A", 2, 150);
       // Two games of at most 300 pins allow a total of 600. A total of 601 passes the grammar but
       // breaks plausibility.
       p.total = 601;
       return t.Signed(t.PacketOf(0, 20, {p}), 0);
     },
     "plausibility: a total of more than 300 pins a game"},
    {"a high game above the total",
     [](TestLeague& t, LeagueState&) {
       PlayerLine p = Player("A", 1, 150);
       // One game totalling 150 cannot have a high game of 151.
       p.high = 151;
       return t.Signed(t.PacketOf(0, 20, {p}), 0);
     },
     "plausibility: a high game above the total"},
    {"more days than games",
     [](TestLeague& t, LeagueState&) {
       PlayerLine p = Player("A", 2, 100);
       p.days = 3;
       return t.Signed(t.PacketOf(0, 20, {p}), 0);
     },
     "plausibility: more days played than games"},
    {"more days than the month has",
     [](TestLeague& t, LeagueState&) {
       // Days set to 31 in November, which has 30. The last date is moved into November so that
       // the outside-the-month rule does not fire first.
       PlayerLine p = Player("A", 40, 100);
       p.days = 31;
       Packet packet = t.PacketOf(0, 20, {p});
       packet.month = {2026, 11};
       packet.players[0].last_date = "11-30-2026";
       return t.Signed(packet, 0);
     },
     "plausibility: more days played than the month has"},
    {"a last game outside the packet's month",
     [](TestLeague& t, LeagueState&) {
       PlayerLine p = Player("A", 2, 100);
       // A November last date in a packet whose month is left as PacketOf made it.
       p.last_date = "11-30-2026";
       return t.Signed(t.PacketOf(0, 20, {p}), 0);
     },
     "plausibility: a last game outside the packet's month"},
    {"two entries for one name",
     [](TestLeague& t, LeagueState&) {
       return t.Signed(t.PacketOf(0, 20, {Player("A", 2, 100), Player("A", 1, 90)}), 0);
     },
     "plausibility: two entries for one name"},
    {"a packet of another version",
     [](TestLeague& t, LeagueState&) {
       std::string file = GoodPacket(t);
       // The first " 1\n" is the version. Changing it to 2 fails the head claim, before any
       // signature is looked at.
       file.replace(file.find(" 1\n"), 3, " 2\n");
       return file;
     },
     "version or head lines"},
};

// Each row gets a fresh three-member league, so one row's state changes never reach the next.
TEST(AdmissionTest, RefusesEveryBadInputAndLeavesTheStateAsItWas) {
  for (const BadInput& row : kBadInputs) {
    TestLeague t(3);
    LeagueState state = t.FreshState();
    const std::string file = row.file(t, state);
    const LeagueState before = state;
    const Admission admission = Admit(state, file, kNow);
    EXPECT_EQ(admission.taken, Admission::Taken::kNothing) << row.what;
    // A refused file is never also reported as held already.
    EXPECT_FALSE(admission.already_held) << row.what;
    EXPECT_EQ(admission.failed_check, row.check) << row.what;
    EXPECT_EQ(state, before) << row.what;
  }
}

// The hub re-sends what every board holds: the packet and the league file taken before come
// again and are neither taken nor refused.
TEST(AdmissionTest, TheFileHeldAlreadyIsNeitherTakenNorRefused) {
  // Each file is admitted once to a fresh state and then again: the second time it must be held
  // already and leave the state as it was.
  TestLeague t(2);
  LeagueFile next = t.league;
  next.serial = 2;
  const std::string files[] = {GoodPacket(t), t.SignedLeague(next)};
  for (const std::string& file : files) {
    LeagueState state = t.FreshState();
    ASSERT_NE(Admit(state, file, kNow).taken, Admission::Taken::kNothing);
    const LeagueState before = state;
    const Admission again = Admit(state, file, kNow);
    EXPECT_TRUE(again.already_held) << file;
    EXPECT_EQ(again.taken, Admission::Taken::kNothing);
    EXPECT_EQ(again.failed_check, "");
    EXPECT_EQ(state, before);
  }
  // The league file a board joined with, as the hub's daily re-send brings it.
  LeagueState joined = t.FreshState();
  // The file the board joined with has the serial held and equal content, so the equal-serial
  // branch reports it held instead of refusing it.
  EXPECT_TRUE(Admit(joined, t.SignedLeague(t.league), kNow).already_held);
}

// Flips bit 0 and bit 5 (which switches an ASCII letter's case) of every byte of a good packet and
// a good league file. No flipped file may be taken, and the state must stay fresh.
TEST(AdmissionTest, AFlippedBitAnywhereIsRefused) {
  TestLeague t(2);
  const std::string packet = GoodPacket(t, 1);
  LeagueFile next = t.league;
  next.serial = 2;
  const std::string league_file = t.SignedLeague(next);
  for (const std::string& good : {packet, league_file}) {
    for (size_t byte = 0; byte < good.size(); ++byte) {
      for (int bit : {0, 5}) {
        std::string flipped = good;
        flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
        LeagueState state = t.FreshState();
        EXPECT_EQ(Admit(state, flipped, kNow).taken, Admission::Taken::kNothing)
            << "byte " << byte << " bit " << bit;
        ASSERT_EQ(state, t.FreshState());
      }
    }
  }
}

TEST(AdmissionTest, AMonthStartingWithinADayOfTheClockIsTaken) {
  TestLeague t(1);
  LeagueState state = t.FreshState();
  Packet p = t.PacketOf(0, 20, {});
  // Fourteen hours early is inside the 24-hour kMonthClockSlack, so the month counts as started.
  p.month = {2027, 1};
  // Boards east of UTC start their month up to 14 hours before UTC does.
  EXPECT_EQ(Admit(state, t.Signed(p, 0), MonthStartUtc({2027, 1}) - 14 * 3600).failed_check, "");
}

// Epoch 2 at serial 2 is taken as a league file. Adopting it clears both boards' snapshots and
// replaces the league.
TEST(AdmissionTest, ANewEpochDropsEverySnapshot) {
  TestLeague t(2);
  LeagueState state = t.FreshState();
  Admit(state, GoodPacket(t, 0), kNow);
  Admit(state, GoodPacket(t, 1), kNow);
  LeagueFile restarted = t.league;
  restarted.epoch = 2;
  restarted.serial = 2;
  ASSERT_EQ(Admit(state, t.SignedLeague(restarted), kNow).taken, Admission::Taken::kLeagueFile);
  EXPECT_TRUE(state.snapshots.empty());
  EXPECT_EQ(state.league, restarted);
}

// Dropping member 0 at serial 2 removes its snapshot; board 1's snapshot stays.
TEST(AdmissionTest, ARemovedMembersSnapshotsLeaveTheTable) {
  TestLeague t(2);
  LeagueState state = t.FreshState();
  Admit(state, GoodPacket(t, 0), kNow);
  Admit(state, GoodPacket(t, 1), kNow);
  LeagueFile without = t.league;
  without.serial = 2;
  without.members.erase(without.members.begin());
  Admit(state, t.SignedLeague(without), kNow);
  ASSERT_EQ(state.snapshots.size(), 1u);
  EXPECT_EQ(state.snapshots[0].board, t.league.members[1].address);
}

}  // namespace
}  // namespace zandrel::league
