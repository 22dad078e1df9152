#pragma once

#include <optional>

#include "door/session/date_time_text.h"
#include "door/session/ending.h"

namespace zandrel {

struct RecordsState;
struct Session;

// The day the caller chose to make up, or none, or why the call ends instead.
struct MakeUpChoice {
  std::optional<int> day;
  Ending ending = Ending::kNone;
};

// The calendar of the month up to today and the choice of a day to make up. Returns the day
// chosen, counted against the visit's make-up days; no day when the caller quits, has used
// the visit's make-up days or has no day left to make up.
MakeUpChoice ChooseMakeUpDay(Session& session, RecordsState& records, const VisitDate& today);

// Days chosen in one visit at most.
inline constexpr int kMakeUpDaysPerVisit = 3;

}  // namespace zandrel
