// Several nodes over one player file, as real processes.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <random>

#include "door/records/player_file.h"
#include "door/records/testing/node_processes.h"
#include "door/records/testing/player_records.h"
#include "door/testing/door_fixture.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

using F = PlayerField;

int Score(int node, int game) { return (node * 37 + game * 11) % 301; }

TEST(ConcurrentNodesTest, EveryGameOfEveryNodeIsCounted) {
  constexpr int kNodes = 8, kGames = 40;
  FakeDoor shared;
  std::vector<pid_t> nodes;
  for (int node = 1; node <= kNodes; ++node) {
    nodes.push_back(StartNodeProcess(shared.directory, node, [node](Door& door) {
      LookUpPlayer(door.session, door.records);
      for (int game = 1; game <= kGames; ++game)
        PlayAndRecordGame(door.session, door.records, Score(node, game));
    }));
  }
  for (pid_t pid : nodes) EXPECT_TRUE(NodeProcessSucceeded(pid));

  const std::vector<PlayerRecord> records = PlayersOnDisk(shared);
  ASSERT_EQ(records.size(), static_cast<size_t>(kNodes));
  long previous_total = 1L << 30;
  for (const PlayerRecord& record : records) {
    const int node = std::stoi(record.Get(F::kName).substr(5));
    long total = 0;
    for (int game = 1; game <= kGames; ++game) total += Score(node, game);
    SCOPED_TRACE(record.Get(F::kName));
    EXPECT_EQ(record.Number(F::kTotalPins), total);
    EXPECT_EQ(record.Get(F::kGamesPlayed), std::to_string(kGames));
    EXPECT_EQ(record.Number(F::kAverage), total / kGames);
    EXPECT_LE(record.Number(F::kTotalPins), previous_total) << "out of order";
    previous_total = record.Number(F::kTotalPins);
  }
}

// New callers at once on a month of 98, with nothing to hold them back between the look-up and
// the game's end: whichever records first takes the 99th place, the others are refused at the
// look-up or at the end of their game, and none of the 98 is pushed out by their high scores.
TEST(ConcurrentNodesTest, NewCallersAtOnceOnAMonthOf98PushNobodyOut) {
  for (int callers : {3, 8}) {
    SCOPED_TRACE(std::to_string(callers) + " new callers");
    FakeDoor shared;
    const std::vector<PlayerRecord> old = NumberedPlayers(98);
    PutPlayersOnDisk(shared, old);
    std::vector<pid_t> nodes;
    for (int node = 1; node <= callers; ++node) {
      nodes.push_back(StartNodeProcess(shared.directory, node, [](Door& door) {
        // A refusal at the look-up or at the game's end ends the visit in order.
        if (LookUpPlayer(door.session, door.records) == Ending::kNone) {
          PlayAndRecordGame(door.session, door.records, 4500);
        }
      }));
    }
    for (pid_t pid : nodes) EXPECT_TRUE(NodeProcessSucceeded(pid));

    const std::vector<PlayerRecord> after = PlayersOnDisk(shared);
    ASSERT_EQ(after.size(), kMaxPlayers);
    for (const PlayerRecord& player : old) {
      const bool kept = std::any_of(after.begin(), after.end(), [&](const PlayerRecord& r) {
        return r.bytes() == player.bytes();
      });
      EXPECT_TRUE(kept) << player.Get(F::kName);
    }
  }
}

// A record that holds only sevens: whole when its total is seven times its games.
bool Whole(const PlayerRecord& record) {
  return record.Number(F::kTotalPins) == 7 * record.Number(F::kGamesPlayed) &&
         record.Get(F::kAverage) == "7" && record.Get(F::kHighGame) == "7";
}

// A node killed at any moment of its games leaves the file whole: the old file or the new
// one, never a mixture, and the lock free for the next node.
TEST(ConcurrentNodesTest, ANodeKilledAtAnyMomentLeavesAWholeFile) {
  std::mt19937 random(1996);
  std::vector<PlayerRecord> others = NumberedPlayers(20);
  int killed_during_games = 0;
  for (int trial = 0; trial < 25; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    FakeDoor shared;
    PutPlayersOnDisk(shared, others);
    const pid_t node = StartNodeProcess(shared.directory, 1, [](Door& door) {
      LookUpPlayer(door.session, door.records);
      for (int game = 0; game < 90; ++game) PlayAndRecordGame(door.session, door.records, 7);
    });
    // Watch the file while the node writes it, every read a whole file, until the node has
    // recorded a chosen number of games; then a few reads more, and the kill.
    const int kill_after = std::uniform_int_distribution<int>(0, 85)(random);
    int extra_reads = std::uniform_int_distribution<int>(0, 20)(random);
    for (long games_seen = 0; games_seen < kill_after || extra_reads-- > 0;) {
      const std::optional<std::vector<PlayerRecord>> seen =
          ParsePlayerRecords(shared.ReadFile("Zandrel.dat"));
      ASSERT_TRUE(seen.has_value());
      ASSERT_GE(seen->size(), others.size());
      for (const PlayerRecord& record : *seen) {
        if (record.Get(F::kName) == "NODE 1") games_seen = record.Number(F::kGamesPlayed);
      }
      if (NodeProcessEnded(node)) break;
    }
    kill(node, SIGKILL);
    NodeProcessSucceeded(node);
    const std::vector<PlayerRecord> after = PlayersOnDisk(shared);
    ASSERT_GE(after.size(), others.size());
    ASSERT_LE(after.size(), others.size() + 1);
    size_t next_other = 0;
    for (const PlayerRecord& record : after) {
      if (record.Get(F::kName) == "NODE 1") {
        EXPECT_TRUE(Whole(record)) << record.Get(F::kTotalPins);
        if (record.Number(F::kGamesPlayed) < 90) ++killed_during_games;
      } else {
        EXPECT_EQ(record.bytes(), others[next_other++].bytes());
      }
    }
    // The next node is not kept waiting by the dead one's lock.
    const pid_t next = StartNodeProcess(shared.directory, 2, [](Door& door) {
      LookUpPlayer(door.session, door.records);
      PlayAndRecordGame(door.session, door.records, 7);
    });
    EXPECT_TRUE(NodeProcessSucceeded(next));
  }
  RecordProperty("killed_during_games", killed_during_games);
}

}  // namespace
}  // namespace zandrel
