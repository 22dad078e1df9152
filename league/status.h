#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/league_state.h"

namespace zandrel::league {

// What `status` tells of each member: its newest snapshot held, or that none is.
struct MemberStatus {
  Member member;
  const Snapshot* newest = nullptr;  // nullopt: never heard from
  bool silent = false;               // heard from longer ago than the days allowed, or never
};

// Every member in the league file's order. A member is silent when its newest snapshot was
// made more than `silent_days` days before `now`, or when none is held; with silent_days
// below 0 no member is.
std::vector<MemberStatus> MembersStatus(const LeagueState& state, int64_t now, int silent_days);

// The report as status prints it.
std::string StatusReport(const LeagueState& state, const std::string& fingerprint,
                         const std::vector<MemberStatus>& members);

}  // namespace zandrel::league
