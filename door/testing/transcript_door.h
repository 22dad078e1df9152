#pragma once

#include <string>

#include "door/testing/door_fixture.h"

namespace zandrel {

// A door on the fakes whose pauses are written into the sysop's screen bytes as "<ms>", so
// that a test reads what was sent and when it waited as one transcript. The session is local
// unless the test opens the line.
class TranscriptDoor {
 public:
  TranscriptDoor()
      : door_(DoorServices{fake.console, fake.keyboard, clock_, fake.speaker, fake.random,
                           fake.line, fake.waiter, fake.directory}) {
    door_.session.caller = fake.door().session.caller;
    door_.session.caller.baud_text = "0 BA";
  }

  Door& door() { return door_; }
  // Makes the session remote, with the caller's line open.
  void OpenLine() {
    door_.session.caller.baud_text = "2400";
    fake.OpenLine();
  }
  const std::string& transcript() const { return fake.local_bytes(); }
  void ClearTranscript() { fake.ClearOutput(); }

  FakeDoor fake;

 private:
  class MarkingClock : public Clock {
   public:
    MarkingClock(FakeClock& clock, CapturedOutput& out) : clock_(clock), out_(out) {}
    LocalTime Now() override { return clock_.Now(); }
    void Delay(int milliseconds) override {
      out_.Put("<" + std::to_string(milliseconds) + ">");
      clock_.Delay(milliseconds);
    }

   private:
    FakeClock& clock_;
    CapturedOutput& out_;
  };

  MarkingClock clock_{fake.clock, fake.terminal};
  Door door_;
};

}  // namespace zandrel
