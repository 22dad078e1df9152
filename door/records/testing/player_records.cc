/*
 * Test helpers for player records. They build records from field texts or as a numbered month of
 * players, read files from the records test data directory, and turn hex fixtures into bytes. They
 * also put a list of records into a fake door's player file and read it back, using the same
 * serializing and parsing as the door.
 */
#include "door/records/testing/player_records.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zandrel {

PlayerRecord MakeRecord(const std::string& name, const std::string& date, const std::string& total,
                        const std::string& high, const std::string& average,
                        const std::string& days, const std::string& games) {
  using F = PlayerField;
  PlayerRecord record;
  record.Set(F::kName, name);
  record.Set(F::kLastDate, date);
  record.Set(F::kTotalPins, total);
  record.Set(F::kHighGame, high);
  record.Set(F::kAverage, average);
  record.Set(F::kDayFlags, days);
  record.Set(F::kGamesPlayed, games);
  return record;
}

std::vector<PlayerRecord> NumberedPlayers(int count) {
  std::vector<PlayerRecord> records;
  for (int n = 1; n <= count; ++n) {
    // Totals fall by 10 per player, PLAYER 1 at 4990 and PLAYER 99 at 4010, each with only the
    // first day played.
    records.push_back(MakeRecord("PLAYER " + std::to_string(n), "03-01-1996",
                                 std::to_string(5000 - n * 10), "150", "120",
                                 "X" + std::string(30, 'O'), "1"));
  }
  return records;
}

std::string ReadTestData(const std::string& name) {
  // The directory comes from the ZANDREL_RECORDS_TESTDATA macro; read in binary so bytes pass
  // unchanged.
  const std::string path = std::string(ZANDREL_RECORDS_TESTDATA) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing test data " + path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string ReadHexFixture(const std::string& name) {
  std::istringstream lines(ReadTestData(name));
  std::string bytes;
  std::string line;
  while (std::getline(lines, line)) {
    // Text from "#" on is dropped before splitting, and each remaining word is read as base 16;
    // std::stoi throws on a word that is not hex.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string pair;
    while (words >> pair) bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
  }
  return bytes;
}

void PutPlayersOnDisk(const FakeDoor& fake, const std::vector<PlayerRecord>& records) {
  // Written under this exact name in the fake's directory.
  fake.WriteFile("Zandrel.dat", SerializePlayerRecords(records));
}

std::vector<PlayerRecord> PlayersOnDisk(const FakeDoor& fake) {
  // value() throws when the file does not hold whole records.
  return ParsePlayerRecords(fake.ReadFile("Zandrel.dat")).value();
}

}  // namespace zandrel
