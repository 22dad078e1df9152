/*
 * Tests ReportNotSent on the result of a real SendPacket from a fixture board. A closed month is
 * logged once per month, with later runs printing to stdout only, while a player file that breaks
 * a plausibility rule is logged on every run. The helpers close a month by rewriting the state
 * file, run one timer send and count the lines in the league log.
 */
#include "league/not_sent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "league/state_file.h"
#include "league/testing/league_fixture.h"

namespace zandrel::league {
namespace {

namespace fs = std::filesystem;
using testing::kNow;
using testing::ReadAll;

// A member whose player file is in December 2026.
class NotSentTest : public ::testing::Test, public testing::MemberBoard {
 protected:
  void CloseMonth(LeagueMonth month) {
    LeagueState state = *ReadStateFile(paths_.state);
    state.closed = month;
    WriteStateFile(paths_.state, state);
  }

  struct Run {
    int exit_code;
    std::string out;
    std::string err;
  };
  // One send by the timer: what it printed and returned.
  Run Send(int64_t now) {
    std::ostringstream out, err;
    CommandContext context{paths_, now, out, err};
    const SentPacket sent =
        SendPacket(paths_, scratch_.path() / "out", now, Resend::kOnlyWhenChanged);
    // Every case here expects the send to fail, so ReportNotSent is only ever given failures.
    EXPECT_NE(sent.failed_check, "");
    return {ReportNotSent(context, sent), out.str(), err.str()};
  }

  long LogLines() {
    // A missing log counts as zero lines.
    const std::string log = fs::exists(paths_.log) ? ReadAll(paths_.log) : "";
    return std::count(log.begin(), log.end(), '\n');
  }
};

constexpr char kClosedLine[] =
    "zandrel-league: not sent: this board's packet fails the check: month closed\n";

TEST_F(NotSentTest, AClosedMonthIsLoggedOnceAndLaterRunsSayItOnStdoutOnly) {
  CloseMonth({2026, 12});
  const Run first = Send(kNow);
  EXPECT_EQ(first.exit_code, kRefused);
  EXPECT_EQ(first.err, kClosedLine);
  EXPECT_EQ(first.out, "");
  for (int round = 1; round <= 3; ++round) {
    // Runs are 600 seconds apart, matching the timer's ten-minute interval.
    const Run later = Send(kNow + 600 * round);
    EXPECT_EQ(later.exit_code, kRefused);
    EXPECT_EQ(later.err, "");
    EXPECT_EQ(later.out, "not sent: month 2026-12 closed (logged already)\n");
  }
  EXPECT_EQ(LogLines(), 1);
  // No refused run wrote anything into the send folder.
  EXPECT_FALSE(fs::exists(scratch_.path() / "out"));

  // The next month the player file is in, closed in its turn, is logged once again.
  Bowl("01-03-2027", "450");
  CloseMonth({2027, 1});
  // The send happens at MonthStartUtc of February 2027, after the January that was just closed.
  const int64_t january = MonthStartUtc({2027, 2});
  EXPECT_EQ(Send(january).err, kClosedLine);
  // The mark now holds 2027-01, so the run ten minutes later stays off stderr.
  EXPECT_EQ(Send(january + 600).err, "");
  EXPECT_EQ(LogLines(), 2);
}

TEST_F(NotSentTest, APlayerFileThatBreaksTheRulesIsLoggedEveryRun) {
  Bowl("12-12-2026", "950");
  for (int round = 0; round < 2; ++round) {
    const Run run = Send(kNow + 600 * round);
    EXPECT_EQ(run.exit_code, kRefused);
    EXPECT_EQ(run.err,
              "zandrel-league: not sent: this board's packet fails the check: plausibility: a "
              "total of more than 300 pins a game\n");
  }
  EXPECT_EQ(LogLines(), 2);
  // A rule failure carries no closed month, so LoggedAlready never runs and the mark file is never
  // created.
  EXPECT_FALSE(fs::exists(paths_.not_sent));
}

}  // namespace
}  // namespace zandrel::league
