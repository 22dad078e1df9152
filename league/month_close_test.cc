/*
 * Tests the closing of league months: when a month falls due, how its close record ranks and names
 * a champion, how each bad record is refused without changing the state, and how the record
 * already taken is recognised when it arrives again after the state has been written and read.
 * Tests build states from a TestLeague fixture with a fixed kNow and pass files through Admit, as
 * the inbox does. The file names the league carries are also checked.
 */
#include "league/month_close.h"

#include <gtest/gtest.h>

#include <functional>

#include "league/carried_names.h"
#include "league/keys.h"
#include "league/packet.h"
#include "league/signed_text.h"
#include "league/testing/league_fixture.h"

namespace zandrel::league {
namespace {

using testing::kNow;
using testing::Player;
using testing::TestLeague;

constexpr LeagueMonth kNovember{2026, 11};
constexpr LeagueMonth kDecember{2026, 12};
constexpr int kGraceHours = 48;

// Returns the moment `hours_in` hours after the start of `month` in UTC.
int64_t At(LeagueMonth month, int hours_in) {
  return MonthStartUtc(month) + static_cast<int64_t>(hours_in) * 3600;
}

// A state holding a November snapshot of the first board and a December one of the second.
LeagueState NovemberAndDecember(const TestLeague& t) {
  LeagueState state = t.FreshState();
  state.snapshots.push_back({t.league.members[0].address, kNovember, 5, kNow, {}});
  state.snapshots.push_back({t.league.members[1].address, kDecember, 6, kNow, {}});
  return state;
}

TEST(MonthCloseTest, AMonthIsDueOnlyOnceItsGracePeriodIntoTheNextUtcMonthIsOver) {
  const TestLeague t(2);
  const LeagueState state = NovemberAndDecember(t);
  struct Case {
    int64_t now;
    std::optional<LeagueMonth> due;
  };
  // With a 48-hour grace, November is due from At(kDecember, 48). The case one second earlier, and
  // every case before it, gives nullopt.
  const Case cases[] = {
      {At(kNovember, 24 * 29 + 23), std::nullopt},     // still November in UTC
      {At(kDecember, 0), std::nullopt},                // December has begun, grace has not ended
      {At(kDecember, kGraceHours) - 1, std::nullopt},  // one second before the grace ends
      {At(kDecember, kGraceHours), kNovember},
      {At({2027, 1}, kGraceHours), kNovember},  // the oldest first, December after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FormatUtc(c.now));
    EXPECT_EQ(MonthDueForClose(state, c.now, kGraceHours), c.due);
  }
  LeagueState november_closed = state;
  november_closed.closed = kNovember;
  // With November closed, December becomes the oldest open month. It is due 48 hours into January
  // and not a second earlier.
  EXPECT_EQ(MonthDueForClose(november_closed, At({2027, 1}, kGraceHours), kGraceHours), kDecember);
  EXPECT_EQ(MonthDueForClose(november_closed, At({2027, 1}, kGraceHours) - 1, kGraceHours),
            std::nullopt);
  // A state with no snapshots has nothing due, even with zero grace.
  EXPECT_EQ(MonthDueForClose(t.FreshState(), At({2027, 1}, 0), 0), std::nullopt);
}

TEST(MonthCloseTest, TheCloseRecordRanksOnlyThatMonthAndCrownsItsLeader) {
  const TestLeague t(2);
  LeagueState state = t.FreshState();
  Packet november = t.PacketOf(0, 5, {});
  november.month = kNovember;
  november.players = {{"WES WEST", "11-30-2026", 700, 250, 175, 2, 4}};
  ASSERT_EQ(Admit(state, t.Signed(november, 0), kNow).failed_check, "");
  ASSERT_EQ(
      Admit(state, t.Signed(t.PacketOf(1, 6, {Player("EVE EAST", 3, 280)}), 1), kNow).failed_check,
      "");

  // Only the November snapshot's player is ranked. EVE EAST's December row is left out, so there
  // is exactly one standing.
  const CloseRecord record = MakeCloseRecord(state, kNovember, kNow);
  ASSERT_EQ(record.standings.size(), 1u);
  EXPECT_EQ(record.standings[0], (Standing{700, t.league.members[0].address, "WES WEST"}));
  EXPECT_EQ(CloseRecordFileName(record), "7_close_1_2026-11.zlc");
  EXPECT_TRUE(IsCarriedFileName(CloseRecordFileName(record)));

  const std::string file = SignedCloseRecord(record, t.coordinator);
  ApplyClose(state, record, file);
  EXPECT_EQ(state.closed, kNovember);
  EXPECT_EQ(state.close_digest, Digest(file));
  EXPECT_EQ(state.champion, (Champion{kNovember, 700, t.league.members[0].address, "WES WEST"}));
  // The closed month, the digest and the champion all survive a format and parse round trip of the
  // state.
  EXPECT_EQ(ParseLeagueState(FormatLeagueState(state)), state);

  // A newer November packet with a higher total arrives after the close. It is refused as "month
  // closed", and the held snapshot keeps 700.
  november.sequence = 9;
  november.players[0].total = 950;
  const Admission late = Admit(state, t.Signed(november, 0), kNow);
  EXPECT_EQ(late.failed_check, "month closed");
  EXPECT_EQ(state.Find(t.league.members[0].address, kNovember)->players[0].total, 700);
}

TEST(MonthCloseTest, AMonthNobodyBowledInClosesWithoutAChampion) {
  const TestLeague t(2);
  LeagueState state = NovemberAndDecember(t);
  // The October champion stays in place because November's snapshot has no players, so its close
  // record has no standings.
  state.champion = Champion{{2026, 10}, 500, t.league.members[0].address, "OLD CHAMP"};
  const CloseRecord record = MakeCloseRecord(state, kNovember, kNow);
  ApplyClose(state, record, SignedCloseRecord(record, t.coordinator));
  EXPECT_EQ(state.closed, kNovember);
  EXPECT_EQ(state.champion->name, "OLD CHAMP");
}

// One row for each way a close record from the inbox is refused, with the check it names.
struct BadClose {
  const char* what;
  std::function<std::string(const TestLeague& t)> file;
  const char* check;
};

CloseRecord GoodRecord(const TestLeague& t) {
  return {t.league.number, t.league.epoch, kNovember, kNow, {{700, {2, 250, 1, 0}, "WES WEST"}}};
}

// Each row builds a file that fails exactly one check. The test below requires that check's name
// and an unchanged state.
const BadClose kBadCloses[] = {
    {"signed by another key than the coordinator's",
     [](const TestLeague& t) { return SignedCloseRecord(GoodRecord(t), t.keys[0]); }, "signature"},
    {"a flipped bit",
     [](const TestLeague& t) {
       std::string file = SignedCloseRecord(GoodRecord(t), t.coordinator);
       // Changing a single bit of the signed file is enough to fail the signature check.
       file[40] ^= 1;
       return file;
     },
     "signature"},
    {"fewer standings than it counts",
     [](const TestLeague& t) {
       const std::string good = SignedCloseRecord(GoodRecord(t), t.coordinator);
       std::string body = good.substr(0, good.find("signature "));
       // The standings count is raised and the body is re-signed with the coordinator's key. The
       // signature therefore passes and the grammar check catches the missing standing.
       body.replace(body.find("standings 1"), 11, "standings 2");
       return SignText(body, t.coordinator);
     },
     "grammar"},
    {"another league",
     [](const TestLeague& t) {
       CloseRecord r = GoodRecord(t);
       r.league = 8;
       return SignedCloseRecord(r, t.coordinator);
     },
     "league number"},
    {"another epoch",
     [](const TestLeague& t) {
       CloseRecord r = GoodRecord(t);
       r.epoch = 2;
       return SignedCloseRecord(r, t.coordinator);
     },
     "epoch"},
    {"a month that has not ended",
     [](const TestLeague& t) {
       CloseRecord r = GoodRecord(t);
       // January 2027 has not ended by kNow, so the ended-month check refuses it.
       r.month = {2027, 1};
       return SignedCloseRecord(r, t.coordinator);
     },
     "close of a month not ended"},
    {"a month closed already",
     [](const TestLeague& t) {
       CloseRecord r = GoodRecord(t);
       // October is the month the state already has closed. This record's digest is not the one
       // kept, so it is refused rather than held.
       r.month = {2026, 10};
       return SignedCloseRecord(r, t.coordinator);
     },
     "month already closed"},
};

TEST(MonthCloseTest, EveryBadCloseRecordIsRefusedNamingItsCheckAndChangesNothing) {
  const TestLeague t(1);
  for (const BadClose& bad : kBadCloses) {
    SCOPED_TRACE(bad.what);
    LeagueState state = t.FreshState();
    // Each state starts with October closed so that the already-closed row has a month to hit.
    // `before` is compared afterwards to prove the refusal changed nothing.
    state.closed = LeagueMonth{2026, 10};
    const LeagueState before = state;
    const Admission admission = Admit(state, bad.file(t), kNow);
    EXPECT_EQ(admission.taken, Admission::Taken::kNothing);
    EXPECT_EQ(admission.failed_check, bad.check);
    EXPECT_EQ(state, before);
  }
  // As a control, the good record on a fresh state is taken and closes November.
  LeagueState state = t.FreshState();
  const Admission good = Admit(state, SignedCloseRecord(GoodRecord(t), t.coordinator), kNow);
  EXPECT_EQ(good.taken, Admission::Taken::kCloseRecord);
  EXPECT_EQ(state.closed, kNovember);
}

// The hub re-sends the newest close record daily: the record a board took is dropped quietly
// when it comes again, and the state kept its digest across being written and read.
TEST(MonthCloseTest, TheCloseRecordTakenIsHeldWhenItComesAgainAndAnotherOfItsMonthIsRefused) {
  const TestLeague t(1);
  LeagueState taken = t.FreshState();
  const std::string file = SignedCloseRecord(GoodRecord(t), t.coordinator);
  ASSERT_EQ(Admit(taken, file, kNow).taken, Admission::Taken::kCloseRecord);
  // Writing and reading the state must keep close_digest. Otherwise the record arriving again
  // could not be recognised as held.
  const std::optional<LeagueState> state = ParseLeagueState(FormatLeagueState(taken));
  ASSERT_EQ(state, taken);

  CloseRecord later = GoodRecord(t);
  // Moving `made` by 60 seconds changes the signed bytes and so the digest. The same month is then
  // refused instead of held.
  later.made += 60;
  CloseRecord other_champion = GoodRecord(t);
  other_champion.standings[0].total = 800;
  struct Case {
    const char* what;
    std::string file;
    bool held;
    const char* check;
  } const cases[] = {
      {"the record taken, again", file, true, ""},
      {"its month closed again, later", SignedCloseRecord(later, t.coordinator), false,
       "month already closed"},
      {"its month with another table", SignedCloseRecord(other_champion, t.coordinator), false,
       "month already closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LeagueState again = *state;
    const Admission admission = Admit(again, c.file, kNow);
    // In every case nothing is taken. Only the exact record taken reports already_held, and it
    // reports no failed check.
    EXPECT_EQ(admission.already_held, c.held);
    EXPECT_EQ(admission.taken, Admission::Taken::kNothing);
    EXPECT_EQ(admission.failed_check, c.check);
    EXPECT_EQ(again, *state);
  }
  // A state written before boards kept the digest knows no record as held.
  LeagueState without_digest = *state;
  // With the digest cleared, even the record that closed the month is refused as already closed.
  without_digest.close_digest.clear();
  EXPECT_EQ(Admit(without_digest, file, kNow).failed_check, "month already closed");
}

TEST(CarriedNamesTest, OnlyTheNamesTheLeagueMakesAreCarried) {
  // These are the forms the league itself writes: packets, league files and close records.
  const char* const carried[] = {"7_2-5020-1-0_1797141600.zlp", "999999_32767-0-1-4_1.zlp",
                                 "7_league_3.zlf", "7_close_1_2026-11.zlc"};
  for (const char* name : carried) EXPECT_TRUE(IsCarriedFileName(name)) << name;
  const char* const refused[] = {
      "",
      "7_2-5020-1-0_1797141600.zlp.1",  // a clash copy is read under the name it was sent as
      "../7_league_3.zlf",
      "7_league_3.zlf/x",
      "07_league_3.zlf",
      "7_2-5020-1_1.zlp",
      "7_2-5020-1-0_0.zlp",
      "7_2-5020-1-0_1.ZLP",
      "7_league_.zlf",
      "7_close_1_2026-1.zlc",
      "7_close_2026-11.zlc",
      "x_league_3.zlf",
      "7_league_3.zlf\n",
      "7 league 3.zlf",
      "0.pkt",
  };
  for (const char* name : refused) EXPECT_FALSE(IsCarriedFileName(name)) << name;
}

}  // namespace
}  // namespace zandrel::league
