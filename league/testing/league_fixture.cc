/*
 * Builds test fixtures. They are a league whose coordinator and members each get freshly generated
 * keys, and packets and signed files made with those keys. They also cover players whose total is
 * games times pins, a temporary folder per test, and a member board folder prepared with its key,
 * fresh state, address setting and a player file.
 */
#include "league/testing/league_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "door/records/standings_files.h"
#include "door/records/testing/player_records.h"
#include "league/league_file.h"
#include "league/settings.h"
#include "league/state_file.h"

namespace zandrel::league::testing {

TestLeague::TestLeague(int boards) : coordinator(SecretKey::Generate()) {
  league.number = 7;
  league.name = "Test League";
  league.epoch = 1;
  league.serial = 1;
  league.coordinator = coordinator.public_key();
  league.hub = {2, 250, 1, 0};
  for (int b = 0; b < boards; ++b) {
    keys.push_back(SecretKey::Generate());
    league.members.push_back(
        {{2, 250, b + 1, 0}, keys.back().public_key(), "Board " + std::to_string(b + 1)});
  }
}

Packet TestLeague::PacketOf(size_t board, long long sequence,
                            std::vector<PlayerLine> players) const {
  // The made time follows the sequence: kNow - 3600 + sequence, so sequence 5 is made 3595 seconds
  // before kNow and a higher sequence is always made later.
  return {league.number,     league.epoch, league.members[board].address,
          {2026, 12},        sequence,     kNow - 3600 + sequence,
          std::move(players)};
}

std::string TestLeague::Signed(const Packet& packet, size_t board) const {
  return SignedPacket(packet, keys[board]);
}

std::string TestLeague::SignedLeague(const LeagueFile& file) const {
  return SignedLeagueFile(file, coordinator);
}

PlayerLine Player(std::string name, int games, int per_game, int day) {
  char date[16];
  // The date is MM-DD-YYYY in December; "12-31-2026" fits the 16 bytes with room to spare.
  std::snprintf(date, sizeof date, "12-%02d-2026", day);
  // For Player("ANN LEE", 2, 150) the total is 300, per_game fills the next two fields, and the
  // field before the game count is min(2, 12) = 2.
  return {std::move(name),      date, static_cast<long>(games) * per_game, per_game, per_game,
          std::min(games, day), games};
}

ScratchFolder::ScratchFolder() {
  // The process id plus a shared counter give each folder its own name; remove_all first clears
  // any leftover of that name from an earlier process with the same id.
  static std::atomic<int> count{0};
  path_ = std::filesystem::temp_directory_path() /
          ("league-test-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path_); }

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

MemberBoard::MemberBoard() : league_(2), paths_(scratch_.path()) {
  std::filesystem::create_directories(paths_.folder);
  // Key index 1 is member 2:250/2, the address the settings below give the board.
  WriteSecretKeyFile(paths_.board_key, league_.keys[1]);
  WriteStateFile(paths_.state, league_.FreshState());
  Settings settings;
  settings.Set(kAddressSetting, "2:250/2");
  settings.Write(paths_.settings);
  // The starting player file: ANN LEE with a total of 450 up to December 12th.
  Bowl("12-12-2026", "450");
}

void MemberBoard::Bowl(const std::string& date, const std::string& total) {
  WritePlayerFile(scratch_.path() / "Zandrel.dat",
                  {MakeRecord("ANN LEE", date, total, "200", "150", "XXX", "3")});
}

}  // namespace zandrel::league::testing
