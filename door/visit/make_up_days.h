#pragma once

namespace zandrel {

struct Door;

// The calendar of this month's missed days; a chosen day leads into its games. Returns when
// the caller quits or has made up the visit's limit of days.
void MakeUpDays(Door& door);

}  // namespace zandrel
