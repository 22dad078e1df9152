/*
 * Finds, for each member of the league file, the newest snapshot held from its board and whether
 * it counts as silent, then renders a text report from those results. Each MemberStatus points
 * into state.snapshots, so the state must outlive the vector and stay unchanged while StatusReport
 * reads it.
 */
#include "league/status.h"

namespace zandrel::league {

std::vector<MemberStatus> MembersStatus(const LeagueState& state, int64_t now, int silent_days) {
  constexpr int64_t kSecondsPerDay = 86400;
  std::vector<MemberStatus> members;
  for (const Member& member : state.league.members) {
    MemberStatus status{member, nullptr, false};
    for (const Snapshot& snapshot : state.snapshots) {
      // Newest means highest sequence, not latest made time; of two snapshots with equal sequence
      // the first in the list is kept.
      if (snapshot.board == member.address &&
          (!status.newest || snapshot.sequence > status.newest->sequence)) {
        status.newest = &snapshot;
      }
    }
    // With silent_days 7 the limit is 604800 seconds: a snapshot made 604801 seconds before now is
    // silent, one made exactly 604800 before is not.
    status.silent = silent_days >= 0 &&
                    (!status.newest || now - status.newest->made > silent_days * kSecondsPerDay);
    members.push_back(status);
  }
  return members;
}

std::string StatusReport(const LeagueState& state, const std::string& fingerprint,
                         const std::vector<MemberStatus>& members) {
  const LeagueFile& league = state.league;
  std::string text = "league " + std::to_string(league.number) + " \"" + league.name +
                     "\", epoch " + std::to_string(league.epoch) + ", league file serial " +
                     std::to_string(league.serial) + ", hub " + FormatFtnAddress(league.hub) + "\n";
  text += "this board's key fingerprint " + fingerprint + "\n";
  text += "members " + std::to_string(members.size()) + ":\n";
  // Gathers the addresses of never-heard-from members so the report ends with one line naming them
  // all.
  std::string never;
  for (const MemberStatus& m : members) {
    text += "  " + FormatFtnAddress(m.member.address) + " " + m.member.board + ": ";
    if (m.newest) {
      text += "sequence " + std::to_string(m.newest->sequence) + ", month " +
              FormatMonth(m.newest->month) + ", made " + FormatUtc(m.newest->made) + ", " +
              std::to_string(m.newest->players.size()) +
              (m.newest->players.size() == 1 ? " player" : " players");
    } else {
      text += "never heard from";
      never += " " + FormatFtnAddress(m.member.address);
    }
    text += m.silent ? " (silent)\n" : "\n";
  }
  if (!never.empty()) text += "never heard from:" + never + "\n";
  return text;
}

}  // namespace zandrel::league
