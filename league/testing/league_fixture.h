#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/keys.h"
#include "league/league_paths.h"
#include "league/league_state.h"
#include "league/packet.h"

namespace zandrel::league::testing {

// A league of `boards` members at 2:250/1, 2:250/2, ... with their keys, the coordinator's
// key and the state a freshly joined board holds.
struct TestLeague {
  explicit TestLeague(int boards);

  SecretKey coordinator;
  std::vector<SecretKey> keys;  // one per member, in member order
  LeagueFile league;

  LeagueState FreshState() const { return {league, {}, std::nullopt, std::nullopt, {}}; }
  // A packet of member `board` (from 0) for December 2026 with the players given.
  Packet PacketOf(size_t board, long long sequence, std::vector<PlayerLine> players) const;
  std::string Signed(const Packet& packet, size_t board) const;
  std::string SignedLeague(const LeagueFile& file) const;
};

// A player with `games` games of `per_game` pins each, last played on December `day` 2026.
PlayerLine Player(std::string name, int games, int per_game, int day = 12);

// 2026-12-13 06:00:00 UTC: the tests' clock.
inline constexpr int64_t kNow = 1797141600;

// A folder of its own for one test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Member 2:250/2 of a two-board TestLeague in a scratch folder: its key, the state a joined
// board holds, its address, and a player file in which ANN LEE has played on December 12th.
class MemberBoard {
 protected:
  MemberBoard();
  // The player file as the door leaves it after ANN LEE's games up to `date` (MM-DD-YYYY).
  void Bowl(const std::string& date, const std::string& total);

  ScratchFolder scratch_;
  TestLeague league_;
  LeaguePaths paths_;
};

std::string ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::string& bytes);

}  // namespace zandrel::league::testing
