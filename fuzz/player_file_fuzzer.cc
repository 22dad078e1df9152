// Any bytes as Zandrel.dat: read them, list them as the standings do, count a game for a
// known and for a new caller, and write them back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "door/records/player_record.h"
#include "door/records/standings.h"
#include "door/records/standings_text.h"

namespace {

using zandrel::PlayerField;
using zandrel::PlayerRecord;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckAddGame(const std::vector<PlayerRecord>& records, const std::string& name, long score) {
  zandrel::RecordedGame game;
  game.name = name;
  game.today = "03-07-1996";
  game.day = static_cast<int>(score % 33);
  game.score = score;
  game.games_this_month = static_cast<int>(score % 120);
  const bool known = std::any_of(records.begin(), records.end(), [&](const PlayerRecord& r) {
    return r.Get(PlayerField::kName) == name;
  });
  const std::optional<zandrel::Standings> standings = zandrel::AddGame(records, game);
  // Only a new caller on a full month is turned away, and then nobody is dropped either.
  Check(standings.has_value() == (known || records.size() < zandrel::kMaxPlayers));
  if (!standings) return;
  Check(standings->records.size() == records.size() + (known ? 0 : 1));
  // Everyone but the caller keeps their bytes and their order.
  size_t next = 0;
  for (const PlayerRecord& written : standings->records) {
    if (written.Get(PlayerField::kName) == name) continue;
    while (next < records.size() && records[next].Get(PlayerField::kName) == name) ++next;
    Check(next < records.size() && written.bytes() == records[next].bytes());
    ++next;
  }
  Check(standings->caller.Get(PlayerField::kGamesPlayed).size() <= 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto records = zandrel::ParsePlayerRecords(bytes);
  Check(records.has_value() == (size % zandrel::kPlayerRecordSize == 0));
  if (!records) return 0;
  Check(zandrel::SerializePlayerRecords(*records) == bytes);

  for (const PlayerRecord& record : *records) {
    const zandrel::StandingsLine line = zandrel::LineOf(record);
    Check(line.name.size() <= 25 && line.date.size() <= 10 && line.high.size() == 3 &&
          line.average.size() == 3 && line.days.size() == 2 && line.games.size() == 2 &&
          line.total.size() <= 7);
    Check(record.PlayedDays() <= 31);
  }
  const zandrel::HighestGame highest = zandrel::MonthsHighestGame(*records);
  Check(highest.high.size() == 3);

  const long score = size > 0 ? data[0] + data[size - 1] : 0;
  if (!records->empty()) CheckAddGame(*records, (*records)[0].Get(PlayerField::kName), score);
  CheckAddGame(*records, "NEW CALLER", score);
  return 0;
}
