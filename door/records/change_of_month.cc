#include "door/records/change_of_month.h"

#include "door/door.h"
#include "door/records/standings_files.h"
#include "door/records/winners.h"

namespace zandrel {

void ChangeOfMonth(Door& door, std::vector<PlayerRecord> records) {
  WriteWinner(door, records.front());
  // The leader's slot becomes the caller's record, as the DOS door reused it: bytes behind
  // the new field lengths are the old month's.
  PlayerRecord& fresh = records.front();
  StartFreshRecord(fresh, PlayerName(door.caller), door.session.today_text, "0");

  RecordsState& r = door.records;
  r.known_player = false;
  r.played_today = false;
  r.games_this_month = 0;
  r.high_game_text = "000";
  r.average_text = "000";
  r.days_text = fresh.Get(PlayerField::kDayFlags);

  WritePlayerFile(StandingsPath(door, kPlayerFileName), {fresh});
}

}  // namespace zandrel
