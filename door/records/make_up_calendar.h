#pragma once

#include <optional>

namespace zandrel {

struct RecordsState;
struct Session;

// The calendar of the month up to today and the choice of a day to make up. Returns the day
// chosen, with the days text marking it played and the records in make-up mode; nothing when
// the caller quits, has used the visit's make-up days or has no day left to make up.
std::optional<int> ChooseMakeUpDay(Session& session, RecordsState& records);

// Days chosen in one visit at most.
inline constexpr int kMakeUpDaysPerVisit = 3;

}  // namespace zandrel
