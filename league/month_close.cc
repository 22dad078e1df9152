/*
 * Closes league months. The code picks the month that is due, builds that month's close record
 * from the held snapshots, applies a close to the state, and checks a received close record before
 * applying it. AdmitCloseRecord reaches ApplyClose only after every check has passed, so a refused
 * record leaves the state untouched. Once `closed` is set, MonthDueForClose and AdmitCloseRecord
 * both treat that month and every earlier one as finished.
 */
#include "league/month_close.h"

#include <algorithm>

#include "league/keys.h"
#include "league/league_table.h"

namespace zandrel::league {

namespace {

constexpr int64_t kSecondsPerHour = 60 * 60;

}  // namespace

std::optional<LeagueMonth> MonthDueForClose(const LeagueState& state, int64_t now,
                                            int grace_hours) {
  std::optional<LeagueMonth> oldest;
  for (const Snapshot& snapshot : state.snapshots) {
    // Months already closed are skipped and only the oldest open month is considered. A later
    // month therefore never falls due before an earlier one is closed.
    if (state.closed && snapshot.month <= *state.closed) continue;
    if (!oldest || snapshot.month < *oldest) oldest = snapshot.month;
  }
  if (!oldest) return std::nullopt;
  // Example: oldest open month 2026-11 with 48 grace hours gives a due time of 2026-12-01 00:00
  // UTC plus 172800 seconds, which is 2026-12-03 00:00 UTC.
  const int64_t grace_ends = MonthStartUtc(MonthAfter(*oldest)) + grace_hours * kSecondsPerHour;
  return now >= grace_ends ? oldest : std::nullopt;
}

CloseRecord MakeCloseRecord(const LeagueState& state, LeagueMonth month, int64_t now) {
  // The copy holds only this month's snapshots. RankLeague ranks the newest month held, so this
  // makes it rank `month` even when a newer month's snapshots are also held.
  LeagueState of_month{state.league, {}, std::nullopt, std::nullopt, {}};
  for (const Snapshot& snapshot : state.snapshots) {
    if (snapshot.month == month) of_month.snapshots.push_back(snapshot);
  }
  CloseRecord record{state.league.number, state.league.epoch, month, now, {}};
  for (const LeagueRow& row : RankLeague(of_month).rows) {
    // The standings are cut at kMostStandings rows, taken in table order.
    if (record.standings.size() == kMostStandings) break;
    record.standings.push_back({row.player.total, row.board, row.player.name});
  }
  return record;
}

void ApplyClose(LeagueState& state, const CloseRecord& record, std::string_view file) {
  state.closed = record.month;
  state.close_digest = Digest(file);
  // With no standings the month still closes, and the earlier champion is kept.
  if (record.standings.empty()) return;
  const Standing& first = record.standings.front();
  state.champion = Champion{record.month, first.total, first.board, first.name};
}

Admission AdmitCloseRecord(LeagueState& state, std::string_view file, int64_t now) {
  CloseReading reading = VerifiedCloseRecord(file, state.league.coordinator);
  if (!reading.record) return Refused(reading.failed_check);
  const CloseRecord& record = *reading.record;
  if (record.league != state.league.number) return Refused("league number");
  if (record.epoch != state.league.epoch) return Refused("epoch");
  // The month must have ended, with kMonthClockSlack allowed. For example, a record for 2026-11 is
  // accepted once `now` plus the slack reaches 2026-12-01 00:00 UTC.
  if (MonthStartUtc(MonthAfter(record.month)) > now + kMonthClockSlack) {
    return Refused("close of a month not ended");
  }
  if (state.closed && record.month <= *state.closed) {
    // A record counts as held only when it is for the newest closed month and its digest matches
    // the one kept. Any other record for a closed month is refused.
    const bool held = record.month == *state.closed && Digest(file) == state.close_digest;
    return held ? AlreadyHeld() : Refused("month already closed");
  }
  ApplyClose(state, record, file);
  Admission admission;
  admission.taken = Admission::Taken::kCloseRecord;
  return admission;
}

}  // namespace zandrel::league
