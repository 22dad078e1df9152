#pragma once

namespace zandrel {

struct Door;

// The calendar of the month up to today and the choice of a day to make up. Returns with the
// last key "Q" when the caller quits or has used the visit's make-up days, with the make-up
// count above the limit when no day is left to make up, and otherwise with a day chosen: the
// days text has it marked played and the records are in make-up mode.
void ChooseMakeUpDay(Door& door);

// Days chosen in one visit at most.
inline constexpr int kMakeUpDaysPerVisit = 3;

}  // namespace zandrel
