/*
 * Tests TossFiles end to end against a scratch node folder and an inbox beside it. Each test
 * writes signed files from a three-board TestLeague into the inbox with Deliver. It runs Toss,
 * which scans the inbox the way a caller does, then checks the report, the inbox, bad/, the log
 * and the state bytes. The last test drives eight boards through lost, doubled and shuffled
 * delivery over several runs. It demands the same state and bulletin bytes as in-order delivery.
 */
#include "league/toss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "league/close_record.h"
#include "league/league_file.h"
#include "league/settings.h"
#include "league/state_file.h"
#include "league/testing/league_fixture.h"
#include "platform/program_exit.h"

namespace zandrel::league {
namespace {

namespace fs = std::filesystem;
using testing::kNow;
using testing::Player;
using testing::ReadAll;
using testing::ScratchFolder;
using testing::TestLeague;
using testing::WriteAll;

// A board that has joined the test league, with an inbox.
class TossTest : public ::testing::Test {
 protected:
  // The fresh state means the board has joined the test league but holds no snapshots yet.
  TossTest() : league_(3), paths_(scratch_.path() / "node"), inbox_(scratch_.path() / "inbox") {
    fs::create_directories(paths_.folder);
    fs::create_directories(inbox_);
    WriteStateFile(paths_.state, league_.FreshState());
  }

  fs::path Deliver(const std::string& name, const std::string& bytes) {
    WriteAll(inbox_ / name, bytes);
    return inbox_ / name;
  }

  // Only league-named files reach TossFiles, because LeagueFilesIn filters the inbox; the log
  // lines sent to the stream are dropped.
  TossReport Toss(int64_t now = kNow) {
    std::ostringstream ignored;
    return TossFiles(paths_, LeagueFilesIn(inbox_), now, ignored);
  }

  ScratchFolder scratch_;
  TestLeague league_;
  LeaguePaths paths_;
  fs::path inbox_;
};

TEST_F(TossTest, TakesGoodPacketsAndWritesStateAndBulletins) {
  const Packet packet = league_.PacketOf(1, 5, {Player("ANN LEE", 2, 150)});
  // Board index 1 is member 2:250/2.
  Deliver(PacketFileName(packet), league_.Signed(packet, 1));
  const TossReport report = Toss();
  ASSERT_EQ(report.Count(TossedFile::Outcome::kTaken), 1u);
  // A taken file keeps the exact bytes delivered.
  EXPECT_EQ(report.files[0].bytes, league_.Signed(packet, 1));
  EXPECT_TRUE(fs::is_empty(inbox_));
  const std::optional<LeagueState> state = ReadStateFile(paths_.state);
  ASSERT_TRUE(state);
  ASSERT_EQ(state->snapshots.size(), 1u);
  EXPECT_EQ(state->snapshots[0].players, packet.players);
  // Both the plain and the ANSI bulletins in the node folder must now name the player.
  EXPECT_NE(ReadAll(paths_.node / "LeagueRulk.asc").find("ANN LEE"), std::string::npos);
  EXPECT_NE(ReadAll(paths_.node / "LeagueRulk.ans").find("ANN LEE"), std::string::npos);
}

TEST_F(TossTest, MovesARefusedFileToBadWithOneLogLine) {
  Packet packet = league_.PacketOf(1, 5, {});
  // The test league is number 7, so Admit refuses this packet on its league number.
  packet.league = 8;
  Deliver("8_2-250-2-0_5.zlp", league_.Signed(packet, 1));
  // A name without a league extension is never tossed and must stay in the inbox.
  Deliver("not-ours.txt", "hello");
  const std::string state_before = ReadAll(paths_.state);
  std::ostringstream err;
  const TossReport report = TossFiles(paths_, LeagueFilesIn(inbox_), kNow, err);
  EXPECT_EQ(report.Count(TossedFile::Outcome::kRefused), 1u);
  EXPECT_TRUE(fs::exists(paths_.bad / "8_2-250-2-0_5.zlp"));
  EXPECT_TRUE(fs::exists(inbox_ / "not-ours.txt"));
  // A refusal leaves the state file byte for byte as it was.
  EXPECT_EQ(ReadAll(paths_.state), state_before);
  const std::string log = ReadAll(paths_.log);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
  EXPECT_NE(log.find("refused 8_2-250-2-0_5.zlp: league number"), std::string::npos) << log;
  // The stream gets the same refusal line as the log, prefixed with the program name.
  EXPECT_EQ(err.str(), "zandrel-league: refused 8_2-250-2-0_5.zlp: league number\n");
}

// The hub's daily re-send brings a member the packets it holds already: those are dropped
// quietly; another packet of a sequence not newer is still refused.
TEST_F(TossTest, APacketHeldAlreadyIsDroppedQuietlyAndAnotherOfItsSequenceIsRefused) {
  const Packet held = league_.PacketOf(1, 5, {Player("ANN LEE", 2, 150)});
  Deliver(PacketFileName(held), league_.Signed(held, 1));
  ASSERT_EQ(Toss().Count(TossedFile::Outcome::kTaken), 1u);
  const std::string state_before = ReadAll(paths_.state);

  // The held packet comes again under its own name; its first delivery was removed, so no name
  // clash arises.
  Deliver(PacketFileName(held), league_.Signed(held, 1));
  Packet other = held;
  other.players = {Player("ANN LEE", 3, 150)};
  // Same sequence 5 with different players, under a name that sorts after the held one, so it is
  // report.files[1].
  Deliver("7_2-250-2-0_5x.zlp", league_.Signed(other, 1));
  std::ostringstream err;
  const TossReport report = TossFiles(paths_, LeagueFilesIn(inbox_), kNow, err);
  ASSERT_EQ(report.files.size(), 2u);
  EXPECT_EQ(report.files[0].outcome, TossedFile::Outcome::kAlreadyHeld);
  EXPECT_EQ(report.files[1].outcome, TossedFile::Outcome::kRefused);
  EXPECT_EQ(report.Summary(),
            "tossed 2 files: 0 taken, 1 refused, 0 left for the next run, 1 already held\n");
  EXPECT_TRUE(fs::is_empty(inbox_));
  EXPECT_FALSE(fs::exists(paths_.bad / PacketFileName(held)));
  EXPECT_TRUE(fs::exists(paths_.bad / "7_2-250-2-0_5x.zlp"));
  EXPECT_EQ(err.str(), "zandrel-league: refused 7_2-250-2-0_5x.zlp: sequence not newer\n");
  EXPECT_EQ(ReadAll(paths_.state), state_before);
}

// The daily re-send brings the league file and the newest close record every board holds:
// both are dropped quietly, while another league file of the serial held and another close
// record of the month closed are refused as before.
TEST_F(TossTest, TheLeagueFileAndCloseRecordHeldAreDroppedQuietlyAndOthersRefused) {
  // A close record for November 2026 made at kNow and signed by the coordinator.
  const CloseRecord close{league_.league.number, league_.league.epoch, {2026, 11}, kNow, {}};
  const std::string close_file = SignedCloseRecord(close, league_.coordinator);
  Deliver(CloseRecordFileName(close), close_file);
  ASSERT_EQ(Toss().Count(TossedFile::Outcome::kTaken), 1u);
  const std::string state_before = ReadAll(paths_.state);

  Deliver(LeagueFileName(league_.league), league_.SignedLeague(league_.league));
  Deliver(CloseRecordFileName(close), close_file);
  LeagueFile renamed = league_.league;
  renamed.name = "Renamed";
  // The "x" prefix gives a distinct file name; the renamed file keeps serial 1, so it is not newer
  // than the one held.
  Deliver("x" + LeagueFileName(renamed), league_.SignedLeague(renamed));
  CloseRecord later = close;
  // A different made time but the same month, which the state already holds as closed.
  later.made += 1;
  Deliver("x" + CloseRecordFileName(later), SignedCloseRecord(later, league_.coordinator));
  std::ostringstream err;
  const TossReport report = TossFiles(paths_, LeagueFilesIn(inbox_), kNow, err);
  EXPECT_EQ(report.Summary(),
            "tossed 4 files: 0 taken, 2 refused, 0 left for the next run, 2 already held\n");
  EXPECT_TRUE(fs::is_empty(inbox_));
  EXPECT_FALSE(fs::exists(paths_.bad / LeagueFileName(league_.league)));
  EXPECT_FALSE(fs::exists(paths_.bad / CloseRecordFileName(close)));
  // The expected line order follows LeagueFilesIn's name order of the two "x" files.
  EXPECT_EQ(err.str(), "zandrel-league: refused x" + CloseRecordFileName(close) +
                           ": month already closed\n" + "zandrel-league: refused x" +
                           LeagueFileName(renamed) + ": serial not newer\n");
  EXPECT_EQ(ReadAll(paths_.state), state_before);
}

TEST_F(TossTest, ASecondRefusalOfTheSameNameKeepsBoth) {
  for (int run = 0; run < 2; ++run) {
    // These bytes carry no signature line, so the backdated write time below decides between left
    // for later and refused.
    Deliver("x.zlp", "garbage " + std::to_string(run));
    // Written an hour before the toss's clock: long done, not still arriving.
    fs::last_write_time(inbox_ / "x.zlp",
                        std::chrono::file_clock::from_sys(
                            std::chrono::sys_seconds(std::chrono::seconds(kNow - 3600))));
    Toss();
  }
  // The first refusal keeps the plain name and the second gets the "-2" suffix, so neither
  // overwrites the other.
  EXPECT_EQ(ReadAll(paths_.bad / "x.zlp"), "garbage 0");
  EXPECT_EQ(ReadAll(paths_.bad / "x.zlp-2"), "garbage 1");
}

TEST_F(TossTest, SizeAndCompletenessAreCheckedBeforeReading) {
  const std::string good = league_.Signed(league_.PacketOf(0, 5, {Player("A", 1, 100)}), 0);
  // Ten mebibytes of 'x', which must exceed the read bound and be refused as "size".
  Deliver("huge.zlp", std::string(10 * 1024 * 1024, 'x'));
  // Both halves lack the closing signature line; only their write times differ.
  Deliver("arriving.zlp", good.substr(0, good.size() / 2));
  Deliver("truncated.zlp", good.substr(0, good.size() / 2));
  // The clock's "now" is real here: the arriving file was just written; the truncated one
  // stopped changing long ago.
  const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // Ten minutes is well past kSettleSeconds, so this copy counts as truncated.
  fs::last_write_time(inbox_ / "truncated.zlp",
                      fs::file_time_type::clock::now() - std::chrono::minutes(10));
  const TossReport report = Toss(now);
  for (const TossedFile& f : report.files) {
    const std::string name = f.file.filename().string();
    if (name == "huge.zlp") {
      EXPECT_EQ(f.admission.failed_check, "size");
    } else if (name == "arriving.zlp") {
      EXPECT_EQ(f.outcome, TossedFile::Outcome::kLeftForLater);
    } else {
      EXPECT_EQ(f.admission.failed_check, "truncated: no signature at its end");
    }
  }
  // A left-for-later file stays in the inbox, while both refusals were moved to bad/.
  EXPECT_TRUE(fs::exists(inbox_ / "arriving.zlp"));
  EXPECT_TRUE(fs::exists(paths_.bad / "huge.zlp"));
  EXPECT_TRUE(fs::exists(paths_.bad / "truncated.zlp"));
}

TEST_F(TossTest, ANewerLeagueFileIsHeldForForwarding) {
  LeagueFile next = league_.league;
  // Serial 2 is newer than the held serial 1, so the file is taken, written out as the held league
  // file, and its name reaches the state.
  next.serial = 2;
  next.name = "Renamed League";
  const std::string signed_file = league_.SignedLeague(next);
  Deliver(LeagueFileName(next), signed_file);
  Toss();
  EXPECT_EQ(ReadAll(paths_.league_file), signed_file);
  EXPECT_EQ(ReadStateFile(paths_.state)->league.name, "Renamed League");
}

TEST_F(TossTest, RefusesToTossWithoutAJoinedLeague) {
  // Without a state file TossFiles throws before any inbox file is read.
  fs::remove(paths_.state);
  EXPECT_THROW(Toss(), FileError);
}

// The chaos case: 200 snapshots from 8 boards, delivered with 20% lost, 10% twice and all
// shuffled, in several runs, end in the same state and bulletins as in-order delivery once
// every board's last packet has come.
struct Delivery {
  std::string name;
  std::string bytes;
  // The member index whose key signed the packet.
  size_t board;
  // Set on each board's final snapshot; the chaos draw never drops one of these, so every board's
  // newest packet always arrives.
  bool last_of_board;
};

std::vector<Delivery> ChaosSnapshots(const TestLeague& league, std::mt19937& random) {
  // Four players per board, their game counts kept in games at board * 4 + player.
  constexpr int kSnapshots = 200, kBoards = 8;
  std::vector<Delivery> all;
  std::vector<int> games(kBoards * 4, 0);
  for (int i = 0; i < kSnapshots; ++i) {
    const size_t board = random() % kBoards;
    // Each board's players bowl on: every snapshot counts more games than the last.
    games[board * 4 + random() % 4] += 1;
    std::vector<PlayerLine> players;
    for (int p = 0; p < 4; ++p) {
      const int g = games[board * 4 + p];
      if (g > 0) {
        players.push_back(Player("P" + std::to_string(board) + "-" + std::to_string(p), g,
                                 100 + static_cast<int>(board) * 10 + p, std::min(g, 12)));
      }
    }
    // Sequence 1000 + i rises in generation order, so each board's later snapshots carry higher
    // sequences.
    const Packet packet = league.PacketOf(board, 1000 + i, players);
    all.push_back({PacketFileName(packet), league.Signed(packet, board), board, false});
  }
  for (size_t b = 0; b < kBoards; ++b) {
    // The backward scan stops at the board's newest snapshot; a board drawn no snapshots gets none
    // marked.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if (it->board == b) {
        it->last_of_board = true;
        break;
      }
    }
  }
  return all;
}

TEST_F(TossTest, ChaosConvergesToTheInOrderState) {
  TestLeague league(8);
  // A fixed seed makes every draw, and so the losses, doubles and shuffle, the same on every run.
  std::mt19937 random(20261213);
  const std::vector<Delivery> snapshots = ChaosSnapshots(league, random);

  auto toss_into = [&](const fs::path& node, const std::vector<std::vector<Delivery>>& runs) {
    LeaguePaths paths(node);
    fs::create_directories(paths.folder);
    // Both nodes start from the same freshly joined state.
    WriteStateFile(paths.state, league.FreshState());
    const fs::path inbox = node / "inbox";
    for (const std::vector<Delivery>& run : runs) {
      fs::create_directories(inbox);
      for (const Delivery& d : run) {
        // A duplicate arrives under the name the mailer gives a clash.
        fs::path target = inbox / d.name;
        while (fs::exists(target)) target += ".zlp";
        WriteAll(target, d.bytes);
      }
      std::ostringstream ignored;
      TossFiles(paths, LeagueFilesIn(inbox), kNow, ignored);
    }
    // Convergence is judged on the state file's bytes and the ANSI bulletin's bytes.
    return std::make_pair(ReadAll(paths.state), ReadAll(node / "LeagueRulk.ans"));
  };

  // The reference: all snapshots in generation order, tossed in one run.
  const auto in_order = toss_into(scratch_.path() / "in-order", {snapshots});

  std::vector<Delivery> chaos;
  size_t lost = 0, doubled = 0;
  for (const Delivery& d : snapshots) {
    const unsigned draw = random() % 100;
    // Draws 0 to 19 lose a snapshot unless it is the board's last, and a last one drawn there
    // arrives once. Draws 20 to 29 deliver it twice.
    if (draw < 20 && !d.last_of_board) {
      ++lost;
      continue;
    }
    chaos.push_back(d);
    if (draw >= 20 && draw < 30) {
      chaos.push_back(d);
      ++doubled;
    }
  }
  std::shuffle(chaos.begin(), chaos.end(), random);
  std::vector<std::vector<Delivery>> runs(4);
  // Dealing the shuffled list into four runs round robin lets an older packet arrive in a later
  // run than a newer one.
  for (size_t i = 0; i < chaos.size(); ++i) runs[i % runs.size()].push_back(chaos[i]);
  const auto shuffled = toss_into(scratch_.path() / "chaos", runs);

  // These floors check that the seed really produced losses and doubles.
  EXPECT_GT(lost, 20u);
  EXPECT_GT(doubled, 10u);
  EXPECT_EQ(shuffled.first, in_order.first);
  EXPECT_EQ(shuffled.second, in_order.second);
  std::printf(
      "chaos: %zu snapshots, %zu lost, %zu delivered twice, %zu deliveries in %zu runs: "
      "same state and bulletin as in order\n",
      snapshots.size(), lost, doubled, chaos.size(), runs.size());
}

}  // namespace
}  // namespace zandrel::league
