#include "platform/clock.h"

#include <cerrno>
#include <ctime>

#include "platform/signals.h"

namespace zandrel {

namespace {
// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int64_t MinutesSinceEpoch(const LocalTime& t) {
  return DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) *
             1440 +
         t.hour * 60 + t.minute;
}

int MillisToNextMinute(const LocalTime& t) {
  const int elapsed = t.second * 1000 + t.hundredths * 10;
  return elapsed >= 60000 ? 1 : 60000 - elapsed;
}

LocalTime SystemClock::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return LocalTime{local.tm_year + 1900,
                   local.tm_mon + 1,
                   local.tm_mday,
                   local.tm_hour,
                   local.tm_min,
                   local.tm_sec,
                   static_cast<int>(now.tv_nsec / 10000000)};
}

void SystemClock::Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  // Work between two pauses shorter than this counts as part of the schedule.
  constexpr int64_t kScheduleSlackNs = 20'000'000;
  const auto monotonic_ns = [] {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
  };
  const int64_t now_ns = monotonic_ns();
  const int64_t start_ns =
      now_ns - last_deadline_ns_ < kScheduleSlackNs ? last_deadline_ns_ : now_ns;
  last_deadline_ns_ = start_ns + static_cast<int64_t>(milliseconds) * 1'000'000;
  // Relative sleeps: a time-shifting test tool leaves them alone, not absolute ones.
  // A hang-up or a signal to end cuts the pause short: the door must end within a second.
  for (int64_t left = last_deadline_ns_ - now_ns;
       left > 0 && !HangupSeen() && !TerminationRequested();
       left = last_deadline_ns_ - monotonic_ns()) {
    timespec wait{static_cast<time_t>(left / 1'000'000'000),
                  static_cast<long>(left % 1'000'000'000)};
    nanosleep(&wait, nullptr);
  }
}

}  // namespace zandrel
