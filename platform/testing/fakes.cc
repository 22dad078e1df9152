/*
 * Moves the fake clock through timegm and gmtime_r, so overflowing seconds roll into minutes,
 * days, months and years.
 */
#include "platform/testing/fakes.h"

#include <ctime>

namespace zandrel {

void FakeClock::Advance(int64_t milliseconds) {
  tm t{};
  t.tm_year = now_.year - 1900;
  t.tm_mon = now_.month - 1;
  t.tm_mday = now_.day;
  t.tm_hour = now_.hour;
  t.tm_min = now_.minute;
  t.tm_sec = now_.second;
  // Hundredths carry through milliseconds: 21:05:59.95 plus 100 ms is 1050 ms, so one second is
  // added (59 becomes 60, normalised to 21:06:00) and 50 ms stays as 5 hundredths.
  const int64_t total_ms = now_.hundredths * 10 + milliseconds;
  t.tm_sec += static_cast<int>(total_ms / 1000);
  const int64_t rest_ms = total_ms % 1000;
  const time_t seconds = timegm(&t);
  tm normal{};
  gmtime_r(&seconds, &normal);
  now_ = LocalTime{normal.tm_year + 1900, normal.tm_mon + 1, normal.tm_mday, normal.tm_hour,
                   normal.tm_min,         normal.tm_sec,     static_cast<int>(rest_ms / 10)};
}

}  // namespace zandrel
