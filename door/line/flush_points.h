#pragma once

#include "door/line/stream_line.h"
#include "platform/clock.h"
#include "platform/input_waiter.h"

namespace zandrel {

// The door's clock for a caller on a stream line: a pause first sends what the line has
// gathered, so that the caller sees each step of an animation when the sysop does.
class LineFlushingClock : public Clock {
 public:
  LineFlushingClock(Clock& clock, StreamLine& line) : clock_(clock), line_(line) {}
  LocalTime Now() override { return clock_.Now(); }
  void Delay(int milliseconds) override {
    line_.Flush();
    clock_.Delay(milliseconds);
  }

 private:
  Clock& clock_;
  StreamLine& line_;
};

// The same for the waits for a key: the caller sees everything before the door waits, and
// a line resting from a flood is looked at again when its rest is over.
class LineFlushingWaiter : public InputWaiter {
 public:
  LineFlushingWaiter(InputWaiter& waiter, StreamLine& line) : waiter_(waiter), line_(line) {}
  WaitResult Wait(int timeout_milliseconds) override {
    line_.Flush();
    return waiter_.Wait(line_.WaitWithin(timeout_milliseconds));
  }

 private:
  InputWaiter& waiter_;
  StreamLine& line_;
};

}  // namespace zandrel
