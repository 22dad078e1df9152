#pragma once

#include <filesystem>
#include <string>

#include "door/line/testing/fake_caller_line.h"
#include "door/session/terminal.h"
#include "door/visit/door.h"
#include "platform/keyboard.h"
#include "platform/local_console.h"
#include "platform/terminal_output.h"
#include "platform/testing/fakes.h"

namespace zandrel {

// A screen's pieces as the terminal receives them, one after the other.
std::string AllPieces(const ScreenArt& art);

// Starts the session clock as the visit does, for a caller with `minutes` left that the status
// line already shows.
void StartClockWithMinutesLeft(Door& door, int minutes);

// A door on fake services: a caller on a fake line (remote unless made local), a sysop's
// screen that keeps every byte, a clock that moves only when the door waits, fixed draws and
// a scratch directory of its own.
class FakeDoor {
 public:
  FakeDoor();
  ~FakeDoor();

  Door& door() { return door_; }
  void MakeLocal() { door_.session.caller.baud_text = "0 BA"; }
  // Puts the caller on the line, as a remote session opens it.
  void OpenLine() { line.Connect(); }
  // What the sysop's screen has received since the last Clear.
  const std::string& local_bytes() const { return terminal.bytes(); }
  void ClearOutput() {
    terminal.Clear();
    line.ClearSent();
  }
  // Writes a file into the door's directory.
  void WriteFile(const std::string& name, const std::string& content) const;
  std::string ReadFile(const std::string& name) const;

  CapturedOutput terminal;
  LocalConsole console{terminal};
  ScriptedKeyboard keyboard;
  FakeClock clock;
  RecordingSpeaker speaker;
  FixedRandom random;
  FakeCallerLine line;
  FakeWaiter waiter{clock};
  std::filesystem::path directory;

 private:
  Door door_;
};

}  // namespace zandrel
