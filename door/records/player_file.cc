/*
 * Keeps the shared player file and this visit's RecordsState in step. LookUpPlayer and RecordGame
 * each take StandingsLock for a block that reads the file and, where needed, writes it. The
 * full-file refusal is shown only after that lock is released. LookUpPlayer makes a missing file
 * and searches it for the caller. RecordGame adds the game through AddGame and copies the caller's
 * flags and average back, and ReloadPlayer rereads the caller's average and high game.
 */
#include "door/records/player_file.h"

#include <algorithm>
#include <string>

#include "door/records/change_of_month.h"
#include "door/records/records_state.h"
#include "door/records/standings.h"
#include "door/records/standings_files.h"
#include "door/session/error_log.h"
#include "door/session/session.h"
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
// Any edit that changes the event's length fails to compile.
static_assert(sizeof(kGameNotKeptEvent) - 1 == 38);

// The caller's day flags as this visit knows them, with `day` played; flags that stop short
// of the day are lengthened so that the day is kept.
std::string WithDayPlayed(std::string days, int day) {
  // A day below 1 leaves the flags unchanged; for flags XO and day 4 the result is XOOX.
  if (day < 1) return days;
  if (static_cast<int>(days.size()) < day) days.resize(day, 'O');
  days[day - 1] = 'X';
  return days;
}

// Cleared before each search, so nothing from an earlier look-up survives a search that finds no
// record.
void ForgetCaller(RecordsState& records) {
  RecordsState& r = records;
  r.known_player = false;
  r.played_today = false;
  r.games_this_month = 0;
  r.high_game_text = "000";
  r.average_text = "000";
  r.days_text.clear();
}

void TakeCallersRecord(RecordsState& records, const VisitDate& today, const PlayerRecord& record) {
  RecordsState& r = records;
  r.known_player = true;
  r.high_game_text = record.Get(F::kHighGame);
  r.average_text = record.Get(F::kAverage);
  r.games_this_month = static_cast<int>(record.Number(F::kGamesPlayed));
  r.played_today = record.PlayedOn(today.day);
  r.days_text = record.Get(F::kDayFlags);
}

// Reads the records in order as far as the caller's; a record of another month closes that
// month first. Only the first kMaxPlayers records are searched.
Search SearchForCaller(Session& session, RecordsState& records, const VisitDate& today,
                       std::vector<PlayerRecord> players) {
  const std::string name = PlayerName(session.caller);
  ForgetCaller(records);
  const size_t searched = std::min(players.size(), kMaxPlayers);
  for (size_t slot = 0; slot < searched; ++slot) {
    // The month check comes before the name check in each slot, so a record that starts a new
    // month, ahead of the caller's, closes the month, and the records are moved to ChangeOfMonth.
    if (StartsNewMonth(players[slot].Get(F::kLastDate), today.text)) {
      ChangeOfMonth(session, records, today, std::move(players));
      return Search::kMonthClosed;
    }
    if (players[slot].Get(F::kName) == name) {
      TakeCallersRecord(records, today, players[slot]);
      return Search::kFound;
    }
  }
  // A file of kMaxPlayers or more records without the caller's name counts as full; with fewer
  // records the caller is only not found.
  return searched == kMaxPlayers ? Search::kFileFull : Search::kNotFound;
}

void RefuseForFullFile(Session& session) {
  const std::string lines[] = {
      "Sorry " + session.caller.first_name + ", this month's standings are full.",
      "The player file holds no more than 99 players.",
      "Please call again when the new month begins.",
  };
  SendText(session, std::string(kCsi) + "2J");
  int row = 12;
  for (const std::string& line : lines) {
    SendAt(session, pc::kLightGreen, pc::kBlack, row++, 20, line);
  }
  session.os.clock.Delay(4000);
  SendText(session, Rendition("0") + std::string(kCsi) + "2J");
  session.os.clock.Delay(500);
}

// Another node's new caller took the month's last place while this caller played. The caller
// hears the look-up's words; the sysop finds the score in the log.
void RefuseUnkeptGame(Session& session, int score) {
  AppendErrorLogBlock(
      session, kGameNotKeptEvent,
      "    " + PlayerName(session.caller) + " bowled " + std::to_string(score) + ", not kept");
  RefuseForFullFile(session);
}

}  // namespace

Ending LookUpPlayer(Session& session, RecordsState& records, const VisitDate& today) {
  Search result;
  {
    StandingsLock lock(session);
    // If the wait for the lock was given up, the look-up ends with that reason and reads nothing.
    if (const Ending stopped = lock.Take(session); stopped != Ending::kNone) return stopped;
    const fs::path path = StandingsPath(session, kPlayerFileName);
    std::error_code ignored;
    // A missing file is first written with one fresh record for the caller, so the search below
    // finds it.
    if (!fs::exists(path, ignored)) {
      PlayerRecord first;
      StartFreshRecord(first, PlayerName(session.caller), today.text, "000");
      WritePlayerFile(path, {first});
    }
    std::vector<PlayerRecord> players = ReadPlayerFile(path);
    // A file that exists but holds no record is thrown as a FileError.
    if (players.empty()) throw FileError(path.string(), "the player file holds no record");
    result = SearchForCaller(session, records, today, std::move(players));
  }
  // A found caller, one not found and a closed month all go on with kNone.
  if (result != Search::kFileFull) return Ending::kNone;
  RefuseForFullFile(session);
  return Ending::kPlayerFileFull;
}

Ending RecordGame(Session& session, RecordsState& records, const VisitDate& today, int score,
                  std::optional<int> make_up_day) {
  RecordsState& r = records;
  RecordedGame game;
  game.name = PlayerName(session.caller);
  game.today = today.text;
  game.day = today.day;
  game.score = score;
  game.games_this_month = r.games_this_month;
  // The make-up flags are built from this visit's flags, not the file's, before the lock is taken.
  if (make_up_day) game.make_up_days = WithDayPlayed(r.days_text, *make_up_day);

  std::optional<Standings> standings;
  {
    StandingsLock lock(session);
    if (const Ending stopped = lock.Take(session); stopped != Ending::kNone) return stopped;
    const fs::path path = StandingsPath(session, kPlayerFileName);
    standings = AddGame(ReadPlayerFile(path), game);
    // The file is written only when AddGame returns standings; otherwise it stays as read.
    if (standings) WritePlayerFile(path, standings->records);
  }
  if (!standings) {
    RefuseUnkeptGame(session, score);
    return Ending::kPlayerFileFull;
  }
  // The written record's flags and average replace this visit's, so the visit carries what the
  // file holds.
  r.days_text = standings->caller.Get(F::kDayFlags);
  r.average_text = standings->caller.Get(F::kAverage);
  return Ending::kNone;
}

void ReloadPlayer(Session& session, RecordsState& records) {
  const std::string name = PlayerName(session.caller);
  // The first record with the caller's name is used; with none, the records stay as they were.
  for (const PlayerRecord& record : ReadPlayerFile(StandingsPath(session, kPlayerFileName))) {
    if (record.Get(F::kName) != name) continue;
    records.average_text = record.Get(F::kAverage);
    records.high_game_text = record.Get(F::kHighGame);
    return;
  }
}

}  // namespace zandrel
