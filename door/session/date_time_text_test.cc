/*
 * Checks ClockText and DateOf on several times, including midnight and a last minute of the year,
 * and that MonthName maps 1-12 to the table's names.
 */
#include "door/session/date_time_text.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(DateTimeTextTest, TimeAndDateTexts) {
  struct {
    LocalTime now;
    const char* clock_text;
    const char* today_text;
    int day;
    const char* month_name;
  } cases[] = {
      {{1996, 3, 7, 9, 5, 0, 0}, "09:05", "03-07-1996", 7, "March"},
      {{1999, 12, 31, 23, 59, 0, 0}, "23:59", "12-31-1999", 31, "December"},
      {{2026, 2, 1, 0, 0, 0, 0}, "00:00", "02-01-2026", 1, "Febrary"},
      {{2026, 11, 30, 12, 30, 0, 0}, "12:30", "11-30-2026", 30, "November"},
  };
  // Each case checks the clock text, the date text, the day number and the month name from a
  // single LocalTime.
  for (const auto& c : cases) {
    EXPECT_EQ(ClockText(c.now), c.clock_text);
    const VisitDate date = DateOf(c.now);
    EXPECT_EQ(date.text, c.today_text);
    EXPECT_EQ(date.day, c.day);
    EXPECT_EQ(date.month_name, c.month_name);
  }
}

TEST(DateTimeTextTest, EveryMonthHasItsName) {
  const char* names[] = {"January", "Febrary", "March",     "April",   "May",      "June",
                         "July",    "August",  "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthName(m), names[m - 1]);
}

}  // namespace
}  // namespace zandrel
