#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "league/admission.h"
#include "league/close_record.h"
#include "league/league_state.h"

namespace zandrel::league {

// The league month is the calendar month in UTC. Boards east of UTC start a month early and
// boards west of it end one late, each by its own clock, so the hub closes month M only when
// a grace period into the next UTC month has passed (the close-grace-hours setting); snapshots
// of M made until then count.
inline constexpr int kLongestCloseGraceHours = 30 * 24;

// The oldest month of which the state holds a snapshot, that is not closed yet and whose grace
// period ended by `now`; nullopt when there is none.
std::optional<LeagueMonth> MonthDueForClose(const LeagueState& state, int64_t now, int grace_hours);

// The close record of `month` from the snapshots the state holds of it, ranked as the league
// table ranks them.
CloseRecord MakeCloseRecord(const LeagueState& state, LeagueMonth month, int64_t now);

// The state after the close by `record`, signed as `file`: no snapshot of the month is taken
// any more, its champion (when anyone bowled) is last month's league champion, and the file's
// digest is kept to know it again.
void ApplyClose(LeagueState& state, const CloseRecord& record, std::string_view file);

// A close record from the inbox, checked before anything of it is believed: the coordinator's
// signature, grammar, league number, epoch, a month that has ended by `now` (with the clock
// slack of packets), and one not closed yet. The very record that closed the newest month
// closed, delivered again (the hub re-sends it daily), is already_held; another record of a
// month closed is refused.
Admission AdmitCloseRecord(LeagueState& state, std::string_view file, int64_t now);

}  // namespace zandrel::league
