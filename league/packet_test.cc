/*
 * Round-trip and refusal tests for the packet grammar and the league state text, built on a
 * TestLeague fixture that supplies members, keys and signed packets. Signed packets are read back
 * through VerifiedPacket and ClaimOfPacket. Bodies broken one edit at a time are re-signed, so
 * only the grammar, not the signature, can reject them. The state tests format a state, parse it
 * back, and check which closed-month lines and which cut or extended texts are refused.
 */
#include "league/packet.h"

#include <gtest/gtest.h>

#include "league/keys.h"
#include "league/league_state.h"
#include "league/signed_text.h"
#include "league/testing/league_fixture.h"

namespace zandrel::league {
namespace {

using testing::Player;
using testing::TestLeague;

TEST(PacketTest, ReadsBackWhatItWrites) {
  const TestLeague t(2);
  const Packet packet = t.PacketOf(1, 42, {Player("ANN LEE", 3, 201), Player("BO", 1, 0)});
  const PacketReading reading = VerifiedPacket(t.Signed(packet, 1), t.keys[1].public_key());
  ASSERT_TRUE(reading.packet) << reading.failed_check;
  EXPECT_EQ(*reading.packet, packet);
  const std::optional<PacketClaim> claim = ClaimOfPacket(t.Signed(packet, 1));
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->from, packet.from);
  // Member 1's address fills four dash-separated fields, point included, between league 7 and
  // sequence 42.
  EXPECT_EQ(PacketFileName(packet), "7_2-250-2-0_42.zlp");
}

TEST(PacketTest, ControlBytesInANameBecomeTheStandIn) {
  const TestLeague t(1);
  const Packet packet = t.PacketOf(0, 1, {Player("EVIL\x1b[2J\x07", 1, 100)});
  const PacketReading reading = VerifiedPacket(t.Signed(packet, 0), t.keys[0].public_key());
  ASSERT_TRUE(reading.packet) << reading.failed_check;
  // Each control byte became one '?', and the printable bytes between them are kept.
  EXPECT_EQ(reading.packet->players[0].name, "EVIL?[2J?");
}

TEST(PacketTest, NinetyNinePlayersFitWellUnderTheBound) {
  const TestLeague t(1);
  std::vector<PlayerLine> players;
  for (int i = 0; i < 99; ++i) {
    // Long names with the largest counts give close to the biggest player lines the grammar
    // allows.
    players.push_back(Player("PLAYER NUMBER " + std::to_string(i) + " LONGNAM", 99, 300, 31));
    players.back().days = 31;
  }
  const std::string file = t.Signed(t.PacketOf(0, 1797141600, players), 0);
  // The test checks against 12 KB, which is well under kLargestPacket of 16 KB.
  EXPECT_LT(file.size(), 12u * 1024);
  EXPECT_TRUE(VerifiedPacket(file, t.keys[0].public_key()).packet);
}

TEST(PacketTest, RefusesBodiesThatBreakTheGrammar) {
  const TestLeague t(1);
  const std::string good = PacketBody(t.PacketOf(0, 5, {Player("ANN", 2, 100)}));
  const std::pair<std::string, std::string> edits[] = {
      {"players 1\n", "players 2\n"},             // a player short
      {"sequence 5\n", "sequence 05\n"},          // a leading zero
      {"month 2026-12\n", "month 2026-13\n"},     // no such month
      {"made 2026-12-13T", "made 2026-12-32T"},   // no such day
      {"from 2:250/1\n", "from 2:250/1@fido\n"},  // an address with a domain
      {"12-12-2026 ANN", "12-12-2026 "},          // no name
      {"12-12-2026 ANN", "12-12-2026 ANN\r"},     // a CR
  };
  for (const auto& [from, to] : edits) {
    std::string body = good;
    ASSERT_NE(body.find(from), std::string::npos) << from;
    body.replace(body.find(from), from.size(), to);
    // Each edited body is re-signed, so the signature passes and the grammar check alone must
    // reject it.
    const std::string file = SignText(body, t.keys[0]);
    EXPECT_EQ(VerifiedPacket(file, t.keys[0].public_key()).failed_check, "grammar") << to;
  }
}

TEST(LeagueStateTest, ReadsBackWhatItWrites) {
  const TestLeague t(2);
  LeagueState state = t.FreshState();
  state.Hold({t.league.members[1].address, {2026, 12}, 9, 1797141600, {Player("A B", 2, 150)}});
  state.Hold({t.league.members[0].address, {2026, 11}, 3, 1797141000, {}});
  state.champion = Champion{{2026, 11}, 4321, t.league.members[0].address, "CHAMP ION"};
  const std::string text = FormatLeagueState(state);
  const std::optional<LeagueState> read = ParseLeagueState(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, state);
  // A text cut short and a text with a line added at its end are both refused, so only the whole
  // text parses.
  EXPECT_FALSE(ParseLeagueState(text.substr(0, text.size() - 3)));
  EXPECT_FALSE(ParseLeagueState(text + "snapshot 2:250/1 2026-12 1 2026-12-01T00:00:00Z 0\n"));
}

// The closed month's line, with the digest of its close record or, written before boards kept
// it, without.
TEST(LeagueStateTest, ReadsTheClosedMonthWithItsDigestOrWithout) {
  const TestLeague t(1);
  const std::string head = FormatLeagueState(t.FreshState());
  const std::string digest = Digest("a close record");
  struct Case {
    std::string line;
    bool read;
  } const cases[] = {
      {"closed 2026-11\n", true},
      {"closed 2026-11 " + digest + "\n", true},
      {"closed 2026-11 " + digest.substr(1) + "\n", false},  // a digest cut short
      {"closed 2026-11 " + digest + "A\n", false},           // one too long
      {"closed 2026-11 " + digest + " x\n", false},
      {"closed 2026-11 ed25519:" + digest + "\n", false},
  };
  // Each accepted line must also format back to exactly the text it was read from, with the digest
  // kept or left out as it was.
  for (const Case& c : cases) {
    const std::optional<LeagueState> state = ParseLeagueState(head + c.line);
    ASSERT_EQ(state.has_value(), c.read) << c.line;
    if (!state) continue;
    EXPECT_EQ(state->closed, (LeagueMonth{2026, 11})) << c.line;
    EXPECT_EQ(FormatLeagueState(*state), head + c.line);
  }
}

}  // namespace
}  // namespace zandrel::league
