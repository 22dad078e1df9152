/*
 * Counts one game into a caller's record and builds the month's new file order. AddGame looks up
 * the caller by name and takes either a fresh record from NewPlayersRecord or a copy updated by
 * CountGame. It then marks today played and walks the old order once. On that walk it slips the
 * caller's record in ahead of the first total not above its own and leaves out the caller's old
 * slot. The input vector is only read; the caller's record appears both in the returned order and
 * on its own.
 */
#include "door/records/standings.h"

#include <algorithm>

namespace zandrel {

namespace {

using F = PlayerField;

PlayerRecord NewPlayersRecord(const RecordedGame& game) {
  PlayerRecord record;
  record.Set(F::kName, game.name);
  record.Set(F::kLastDate, game.today);
  record.SetNumber(F::kTotalPins, game.score);
  record.SetNumber(F::kHighGame, game.score);
  record.SetNumber(F::kAverage, game.score);
  // A new record starts with every day unplayed; AddGame marks today afterwards.
  record.Set(F::kDayFlags, std::string(kDaysInMonth, 'O'));
  record.SetNumber(F::kGamesPlayed, game.games_this_month);
  return record;
}

void CountGame(PlayerRecord& record, const RecordedGame& game) {
  record.Set(F::kLastDate, game.today);
  // The running total grows by the score: 450 + 110 writes 560.
  const long total = record.Number(F::kTotalPins) + game.score;
  record.SetNumber(F::kTotalPins, total);
  record.SetNumber(F::kGamesPlayed, game.games_this_month);
  if (game.make_up_days) record.Set(F::kDayFlags, *game.make_up_days);
  const long high = record.Number(F::kHighGame);
  // A stored high of 0 always gives way, so the look-up's "000" record and a score of 0 still end
  // with a written high game.
  if (game.score > high || high == 0) record.SetNumber(F::kHighGame, game.score);
  // Integer division truncates, and max guards a count of zero: 631 / 4 gives 157.
  record.SetNumber(F::kAverage, total / std::max(game.games_this_month, 1));
}

}  // namespace

std::optional<Standings> AddGame(const std::vector<PlayerRecord>& records,
                                 const RecordedGame& game) {
  const auto found = std::find_if(records.begin(), records.end(), [&](const PlayerRecord& r) {
    return r.Get(F::kName) == game.name;
  });
  // Only a caller without a record is refused at the limit; a known caller is counted even in a
  // file past it.
  if (found == records.end() && records.size() >= kMaxPlayers) return std::nullopt;
  // With no record found this equals records.size(), which no slot matches, so the loop below
  // skips nothing.
  const size_t callers_slot = static_cast<size_t>(found - records.begin());
  Standings result;
  if (found == records.end()) {
    result.caller = NewPlayersRecord(game);
  } else {
    result.caller = *found;
    CountGame(result.caller, game);
  }
  result.caller.MarkPlayed(game.day);

  const long callers_total = result.caller.Number(F::kTotalPins);
  bool placed = false;
  for (size_t slot = 0; slot < records.size(); ++slot) {
    // The test is <=, so the caller goes ahead of equal totals: in totals 300, 200, 200, 100 a
    // caller at 200 lands second.
    if (!placed && records[slot].Number(F::kTotalPins) <= callers_total) {
      result.records.push_back(result.caller);
      placed = true;
    }
    if (slot != callers_slot) result.records.push_back(records[slot]);
  }
  // Reached when every total is above the caller's or the file is empty: the caller goes last.
  if (!placed) result.records.push_back(result.caller);
  return result;
}

}  // namespace zandrel
