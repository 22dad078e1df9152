#include "door/records/player_file.h"

#include <algorithm>
#include <string>

#include "door/door.h"
#include "door/records/change_of_month.h"
#include "door/records/standings.h"
#include "door/records/standings_files.h"
#include "door/session/date_time_text.h"
#include "door/session/error_log.h"
#include "door/session/terminal.h"
#include "nodecfg/text_lines.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

using F = PlayerField;
namespace fs = std::filesystem;

enum class Search { kFound, kNotFound, kFileFull, kMonthClosed };

// The event line of the error log's block, 38 characters like every other.
constexpr char kGameNotKeptEvent[] = "  month full: the game was not kept   ";
static_assert(sizeof(kGameNotKeptEvent) - 1 == 38);

void ForgetCaller(RecordsState& r) {
  r.known_player = false;
  r.played_today = false;
  r.games_this_month = 0;
  r.high_game_text = "000";
  r.average_text = "000";
  r.days_text.clear();
}

void TakeCallersRecord(Door& door, const PlayerRecord& record) {
  RecordsState& r = door.records;
  r.known_player = true;
  r.high_game_text = record.Get(F::kHighGame);
  r.average_text = record.Get(F::kAverage);
  r.games_this_month = static_cast<int>(record.Number(F::kGamesPlayed));
  r.played_today = record.PlayedOn(door.session.today_day);
  r.days_text = record.Get(F::kDayFlags);
}

// Reads the records in order as far as the caller's; a record of another month closes that
// month first. Only the first kMaxPlayers records are searched.
Search SearchForCaller(Door& door, std::vector<PlayerRecord> records) {
  const std::string name = PlayerName(door.caller);
  ForgetCaller(door.records);
  const size_t searched = std::min(records.size(), kMaxPlayers);
  for (size_t slot = 0; slot < searched; ++slot) {
    if (StartsNewMonth(records[slot].Get(F::kLastDate), door.session.today_text)) {
      ChangeOfMonth(door, std::move(records));
      return Search::kMonthClosed;
    }
    if (records[slot].Get(F::kName) == name) {
      TakeCallersRecord(door, records[slot]);
      return Search::kFound;
    }
  }
  return searched == kMaxPlayers ? Search::kFileFull : Search::kNotFound;
}

[[noreturn]] void RefuseForFullFile(Door& door) {
  const std::string lines[] = {
      "Sorry " + door.caller.first_name + ", this month's standings are full.",
      "The player file holds no more than 99 players.",
      "Please call again when the new month begins.",
  };
  SendText(door, std::string(kCsi) + "2J");
  int row = 12;
  for (const std::string& line : lines) {
    SendAt(door, pc::kLightGreen, pc::kBlack, row++, 20, line);
  }
  door.os.clock.Delay(4000);
  SendText(door, Rendition("0") + std::string(kCsi) + "2J");
  door.os.clock.Delay(500);
  EndProgram(0);
}

// Another node's new caller took the month's last place while this caller played. The caller
// hears the look-up's words; the sysop finds the score in the log.
[[noreturn]] void RefuseUnkeptGame(Door& door, int score) {
  AppendErrorLogBlock(
      door, kGameNotKeptEvent,
      "    " + PlayerName(door.caller) + " bowled " + std::to_string(score) + ", not kept");
  RefuseForFullFile(door);
}

}  // namespace

void LookUpPlayer(Door& door) {
  MakeDateText(door);
  Search result;
  {
    const StandingsLock lock(door);
    const fs::path path = StandingsPath(door, kPlayerFileName);
    std::error_code ignored;
    if (!fs::exists(path, ignored)) {
      PlayerRecord first;
      StartFreshRecord(first, PlayerName(door.caller), door.session.today_text, "000");
      WritePlayerFile(path, {first});
    }
    std::vector<PlayerRecord> records = ReadPlayerFile(path);
    if (records.empty()) throw FileError(path.string(), "the player file holds no record");
    result = SearchForCaller(door, std::move(records));
  }
  if (result == Search::kFileFull) RefuseForFullFile(door);
}

void RecordGame(Door& door, int score) {
  MakeDateText(door);
  RecordsState& r = door.records;
  RecordedGame game;
  game.name = PlayerName(door.caller);
  game.today = door.session.today_text;
  game.day = door.session.today_day;
  game.score = score;
  game.games_this_month = r.games_this_month;
  if (r.make_up_mode) game.make_up_days = r.days_text;

  std::optional<Standings> standings;
  {
    const StandingsLock lock(door);
    const fs::path path = StandingsPath(door, kPlayerFileName);
    standings = AddGame(ReadPlayerFile(path), game);
    if (standings) WritePlayerFile(path, standings->records);
  }
  if (!standings) RefuseUnkeptGame(door, score);
  r.days_text = standings->caller.Get(F::kDayFlags);
  r.average_text = standings->caller.Get(F::kAverage);
}

void ReloadPlayer(Door& door) {
  const std::string name = PlayerName(door.caller);
  for (const PlayerRecord& record : ReadPlayerFile(StandingsPath(door, kPlayerFileName))) {
    if (record.Get(F::kName) != name) continue;
    door.records.average_text = record.Get(F::kAverage);
    door.records.high_game_text = record.Get(F::kHighGame);
    return;
  }
}

}  // namespace zandrel
