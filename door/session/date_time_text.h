#pragma once

#include <string>

#include "platform/clock.h"

namespace zandrel {

// Today as the visit knows it. Taken once when the visit begins, so that a call going on past
// midnight keeps the rules of the day it began on: the day played, the make-up calendar, the
// month the standings belong to.
struct VisitDate {
  std::string text;  // MM-DD-YYYY
  int day = 0;       // the DD of the text
  std::string month_name;
};

// The date of `now` as the door writes and shows it.
VisitDate DateOf(const LocalTime& now);

// "HH:MM" for `now`.
std::string ClockText(const LocalTime& now);

// The English month name the door shows for month 1-12 (February is spelt "Febrary").
const std::string& MonthName(int month);

}  // namespace zandrel
