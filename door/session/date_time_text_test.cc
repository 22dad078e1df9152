#include "door/session/date_time_text.h"

#include <gtest/gtest.h>

#include "door/testing/door_fixture.h"

namespace zandrel {
namespace {

TEST(DateTimeTextTest, TimeAndDateTexts) {
  struct {
    LocalTime now;
    const char* time_text;
    const char* clock_text;
    const char* today_text;
    const char* month_name;
  } cases[] = {
      {{1996, 3, 7, 9, 5, 0, 0}, "0905", "09:05", "03-07-1996", "March"},
      {{1999, 12, 31, 23, 59, 0, 0}, "2359", "23:59", "12-31-1999", "December"},
      {{2026, 2, 1, 0, 0, 0, 0}, "0000", "00:00", "02-01-2026", "Febrary"},
      {{2026, 11, 30, 12, 30, 0, 0}, "1230", "12:30", "11-30-2026", "November"},
  };
  for (const auto& c : cases) {
    FakeDoor f;
    f.clock.Set(c.now);
    EXPECT_EQ(MakeTimeText(f.door().session), c.time_text);
    EXPECT_EQ(f.door().session.clock_text, c.clock_text);
    MakeDateText(f.door().session);
    EXPECT_EQ(f.door().session.today_text, c.today_text);
    EXPECT_EQ(f.door().session.month_name, c.month_name);
  }
}

TEST(DateTimeTextTest, EveryMonthHasItsName) {
  const char* names[] = {"January", "Febrary", "March",     "April",   "May",      "June",
                         "July",    "August",  "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthName(m), names[m - 1]);
}

}  // namespace
}  // namespace zandrel
