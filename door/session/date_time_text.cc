/*
 * Turns a LocalTime into the door's texts: zero-padded clock and date texts, and month names from
 * a fixed table.
 */
#include "door/session/date_time_text.h"

#include <array>

namespace zandrel {

namespace {
// A single digit gets a leading zero: 7 gives "07", 0 gives "00".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

const std::array<std::string, 12> kMonthNames = {"January",   "Febrary", "March",    "April",
                                                 "May",       "June",    "July",     "August",
                                                 "September", "October", "November", "December"};
}  // namespace

// at() throws std::out_of_range for a month outside 1-12.
const std::string& MonthName(int month) { return kMonthNames.at(static_cast<size_t>(month - 1)); }

std::string ClockText(const LocalTime& now) {
  return TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
}

VisitDate DateOf(const LocalTime& now) {
  // The year is not padded, so a four-digit year gives the ten-character MM-DD-YYYY.
  return {TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + std::to_string(now.year), now.day,
          MonthName(now.month)};
}

}  // namespace zandrel
