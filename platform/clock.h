#pragma once

#include <cstdint>

namespace zandrel {

// A reading of the local calendar and clock, as the PC's DOS clock gives it.
struct LocalTime {
  int year = 1980;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// Minutes counted from a fixed day, so that differences stay right across midnight.
int64_t MinutesSinceEpoch(const LocalTime& t);
// Milliseconds to the next change of the minute (at least 1).
int MillisToNextMinute(const LocalTime& t);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
  // Pauses the program; the fake advances its time instead of sleeping.
  virtual void Delay(int milliseconds) = 0;
};

// The machine's local time; Delay sleeps. Pauses that follow each other closely are kept on
// one schedule, so that a late wake-up or the short work between two steps of an animation
// does not add up over a thousand steps. A SIGHUP ends the pause at once.
class SystemClock : public Clock {
 public:
  LocalTime Now() override;
  void Delay(int milliseconds) override;

 private:
  int64_t last_deadline_ns_ = 0;
};

}  // namespace zandrel
