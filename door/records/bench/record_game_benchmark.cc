// How long RecordGame keeps a caller waiting on a full file of 99 players while eight nodes
// record games at once. Not a test: it prints the latencies.
//
//   record_game_benchmark [GAMES_PER_NODE] [DIRECTORY]
//
// The directory (default: a fresh one under the system's temporary folder) should be on the
// disk the BBS uses, as every recorded game is synced to it.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "door/records/player_file.h"
#include "door/records/player_record.h"
#include "door/records/testing/node_processes.h"
#include "door/records/testing/player_records.h"
#include "door/testing/door_fixture.h"

namespace zandrel {
namespace {

// Eight node processes share the file. Each plays as its own player, so every game is recorded
// into a file that is already full.
constexpr int kNodes = 8;

// Starts from NumberedPlayers filling every place and renames the records at indices 11, 22, … 88
// to "NODE 1" … "NODE 8". The index stays inside the file only while kNodes * 11 is below
// kMaxPlayers.
std::vector<PlayerRecord> FullFileWithTheNodes() {
  std::vector<PlayerRecord> records = NumberedPlayers(static_cast<int>(kMaxPlayers));
  for (int node = 1; node <= kNodes; ++node) {
    records[static_cast<size_t>(node * 11)].Set(PlayerField::kName, "NODE " + std::to_string(node));
  }
  return records;
}

// Nearest rank by truncation, on a non-empty sorted list: with 100 latencies, 0.9 gives index 89
// (89.1 cut down) and 0.99 gives index 98.
double Percentile(const std::vector<double>& sorted, double fraction) {
  return sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

// Each node is a separate process, so it writes its latencies to its own file in the directory.
// The parent collects those files once every process has ended.
int Run(int games_per_node, const std::filesystem::path& directory) {
  std::ofstream(directory / "Zandrel.dat", std::ios::binary)
      << SerializePlayerRecords(FullFileWithTheNodes());
  const auto start = std::chrono::steady_clock::now();
  std::vector<pid_t> nodes;
  for (int node = 1; node <= kNodes; ++node) {
    // The node number is captured by value because the loop changes it while the lambda runs later
    // in the child process.
    nodes.push_back(StartNodeProcess(directory, node, [&, node](Door& door) {
      LookUpPlayer(door.session, door.records, TodayOf(door));
      std::ofstream out(directory / ("latency-" + std::to_string(node)));
      for (int game = 0; game < games_per_node; ++game) {
        const auto before = std::chrono::steady_clock::now();
        // Only the game and its recording are timed. The look-up before the loop is left out of
        // the latencies.
        PlayAndRecordGame(door.session, door.records, TodayOf(door), 150);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - before;
        out << took.count() << "\n";
      }
    }));
  }
  bool all_ok = true;
  // The wait is called before the && so every process is waited for, even after one has failed.
  for (pid_t pid : nodes) all_ok = NodeProcessSucceeded(pid) && all_ok;
  // Wall time also covers starting the processes and their look-ups, not just the timed games.
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

  std::vector<double> latencies;
  for (int node = 1; node <= kNodes; ++node) {
    std::ifstream in(directory / ("latency-" + std::to_string(node)));
    for (double ms; in >> ms;) latencies.push_back(ms);
  }
  // A failed node or no latencies at all stops before Percentile, which would index an empty list.
  if (!all_ok || latencies.empty()) {
    std::fprintf(stderr, "a node failed\n");
    return 1;
  }
  std::sort(latencies.begin(), latencies.end());
  std::printf("RecordGame, %d nodes at once, full file of %zu records, %zu games in %.2f s\n",
              kNodes, kMaxPlayers, latencies.size(), wall.count());
  std::printf("  median %.2f ms   90%% %.2f ms   99%% %.2f ms   worst %.2f ms\n",
              Percentile(latencies, 0.5), Percentile(latencies, 0.9), Percentile(latencies, 0.99),
              latencies.back());
  return 0;
}

}  // namespace
}  // namespace zandrel

int main(int argc, char** argv) {
  // The default is 100 games. atoi gives 0 for text that is not a number, and max turns that, or
  // any negative count, into 1.
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  std::filesystem::path directory;
  if (argc > 2) {
    directory = argv[2];
  } else {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zandrel-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, hence the writable pattern.data().
    directory = mkdtemp(pattern.data());
  }
  const int result = zandrel::Run(games, directory);
  // Only a directory this program made is removed. A directory named on the command line keeps the
  // player file and the latency files.
  if (argc <= 2) std::filesystem::remove_all(directory);
  return result;
}
