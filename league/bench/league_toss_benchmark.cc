// How long a toss takes for a league of 100 boards of 99 players each: cold (every packet new
// to the state) and warm (every packet already held, so each is checked and refused), and the
// size of a packet of 99 players. Not a test: it prints figures.

#include <chrono>
#include <cstdio>
#include <sstream>

#include "league/state_file.h"
#include "league/testing/league_fixture.h"
#include "league/toss.h"

using namespace zandrel::league;
namespace fs = std::filesystem;

namespace {

// 100 boards each send one packet. kPlayers also sets the packet size that main's last line
// reports.
constexpr int kBoards = 100, kPlayers = 99;

// Builds one signed packet per board as (file name, signed bytes) pairs ready for an inbox. Names
// are unique per board and player. The two numbers vary by modulo: for b=1, p=3 they are 12+3=15
// and 120+(7+3)%150=130.
std::vector<std::pair<std::string, std::string>> FullPackets(const testing::TestLeague& league) {
  std::vector<std::pair<std::string, std::string>> files;
  for (int b = 0; b < kBoards; ++b) {
    std::vector<PlayerLine> players;
    for (int p = 0; p < kPlayers; ++p) {
      players.push_back(
          testing::Player("BOWLER " + std::to_string(b) + " NUMBER " + std::to_string(p),
                          12 + p % 20, 120 + (b * 7 + p) % 150));
    }
    const Packet packet = league.PacketOf(static_cast<size_t>(b), 1000, players);
    // PacketOf and Signed take the same index b, so each packet is signed with the key of the
    // board it comes from.
    files.emplace_back(PacketFileName(packet), league.Signed(packet, static_cast<size_t>(b)));
  }
  return files;
}

// Only TossFiles is timed. Writing the files into the inbox happens before the clock starts.
double TossSeconds(const LeaguePaths& paths, const fs::path& inbox,
                   const std::vector<std::pair<std::string, std::string>>& files) {
  fs::create_directories(inbox);
  for (const auto& [name, bytes] : files) testing::WriteAll(inbox / name, bytes);
  // The toss's log goes to a string stream that is never printed, keeping it off the console.
  std::ostringstream log;
  const auto start = std::chrono::steady_clock::now();
  const TossReport report = TossFiles(paths, LeagueFilesIn(inbox), testing::kNow, log);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The taken and refused counts show which outcome each run actually produced.
  std::printf("  %zu files: %zu taken, %zu refused\n", report.files.size(),
              report.Count(TossedFile::Outcome::kTaken),
              report.Count(TossedFile::Outcome::kRefused));
  return seconds;
}

}  // namespace

int main() {
  const testing::TestLeague league(kBoards);
  const auto files = FullPackets(league);
  size_t largest = 0;
  for (const auto& file : files) largest = std::max(largest, file.second.size());

  testing::ScratchFolder scratch;
  const LeaguePaths paths(scratch.path() / "node");
  fs::create_directories(paths.folder);
  // A fresh state file makes the first toss meet every packet as new.
  WriteStateFile(paths.state, league.FreshState());

  std::printf("toss of %d boards x %d players, cold:\n", kBoards, kPlayers);
  const double cold = TossSeconds(paths, scratch.path() / "inbox", files);
  std::printf("  %.3f s\n", cold);
  std::printf("the same packets again, everything already held:\n");
  // Same inbox and same files: the state now holds every packet from the cold run.
  const double warm = TossSeconds(paths, scratch.path() / "inbox", files);
  std::printf("  %.3f s\n", warm);
  std::printf("largest packet of %d players: %zu bytes; league state: %ju bytes\n", kPlayers,
              largest, static_cast<uintmax_t>(fs::file_size(paths.state)));
  return 0;
}
