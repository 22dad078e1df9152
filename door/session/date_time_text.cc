#include "door/session/date_time_text.h"

#include <array>

#include "door/session/session.h"

namespace zandrel {

namespace {
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

const std::array<std::string, 12> kMonthNames = {"January",   "Febrary", "March",    "April",
                                                 "May",       "June",    "July",     "August",
                                                 "September", "October", "November", "December"};
}  // namespace

const std::string& MonthName(int month) { return kMonthNames.at(static_cast<size_t>(month - 1)); }

std::string MakeTimeText(Session& session) {
  const LocalTime now = session.os.clock.Now();
  const std::string hours = TwoDigits(now.hour);
  const std::string minutes = TwoDigits(now.minute);
  session.clock_text = hours + ":" + minutes;
  return hours + minutes;
}

void MakeDateText(Session& session) {
  const LocalTime now = session.os.clock.Now();
  session.today_text =
      TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + std::to_string(now.year);
  session.today_day = now.day;
  session.month_name = MonthName(now.month);
}

}  // namespace zandrel
