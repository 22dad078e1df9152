#pragma once

#include <string>
#include <vector>

#include "door/records/player_record.h"
#include "door/testing/door_fixture.h"

namespace zandrel {

// A record with its fields set from texts, zeros behind them.
PlayerRecord MakeRecord(const std::string& name, const std::string& date, const std::string& total,
                        const std::string& high, const std::string& average,
                        const std::string& days, const std::string& games);

// Records named "PLAYER 1", "PLAYER 2", ... with falling totals, all of the fake clock's
// month.
std::vector<PlayerRecord> NumberedPlayers(int count);

// The bytes of a hex fixture in door/records/testdata: pairs of hex digits, "#" to the end of
// a line is a comment.
std::string ReadHexFixture(const std::string& name);
std::string ReadTestData(const std::string& name);

void PutPlayersOnDisk(const FakeDoor& fake, const std::vector<PlayerRecord>& records);
std::vector<PlayerRecord> PlayersOnDisk(const FakeDoor& fake);

}  // namespace zandrel
