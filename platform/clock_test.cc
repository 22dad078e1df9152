/*
 * Checks the minute count and the wait to the next minute against worked times, and that the fake
 * clock moves its reading forward by each delay and records the delay.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/testing/fakes.h"

namespace zandrel {
namespace {

// 1996 is a leap year, so 23:59 on Feb 29 and 00:01 on Mar 1 are two minutes apart; the 30 seconds
// of `before` are dropped, as MinutesSinceEpoch counts whole minutes.
TEST(ClockTest, MinutesCountOnAcrossMidnightAndMonthEnds) {
  const LocalTime before{1996, 2, 29, 23, 59, 30, 0};
  const LocalTime after{1996, 3, 1, 0, 1, 0, 0};
  EXPECT_EQ(MinutesSinceEpoch(after) - MinutesSinceEpoch(before), 2);
  const LocalTime year_end{1999, 12, 31, 23, 59, 0, 0};
  const LocalTime new_year{2000, 1, 1, 0, 0, 0, 0};
  EXPECT_EQ(MinutesSinceEpoch(new_year) - MinutesSinceEpoch(year_end), 1);
}

TEST(ClockTest, MillisToNextMinute) {
  EXPECT_EQ(MillisToNextMinute(LocalTime{1996, 1, 1, 10, 0, 0, 0}), 60000);
  EXPECT_EQ(MillisToNextMinute(LocalTime{1996, 1, 1, 10, 0, 59, 99}), 10);
  EXPECT_EQ(MillisToNextMinute(LocalTime{1996, 1, 1, 10, 0, 30, 50}), 29500);
}

TEST(FakeClockTest, DelaysAdvanceTimeAcrossDayAndMonth) {
  // 23:59:59.50 plus 0.60 s is 00:00:00.10 on the next day, which here is also the next month.
  FakeClock clock(LocalTime{1996, 2, 29, 23, 59, 59, 50});
  clock.Delay(600);
  const LocalTime t = clock.Now();
  EXPECT_EQ(t.year, 1996);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.hundredths, 10);
  EXPECT_EQ(clock.delays(), std::vector<int>{600});
}

}  // namespace
}  // namespace zandrel
