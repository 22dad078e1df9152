/*
 * Builds FakeDoor, a Door wired to fakes with a scratch directory of its own that is deleted with
 * it, plus helpers that tests share. The Door holds references to the fakes, so they must be built
 * first.
 */
#include "door/testing/door_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "door/session/session_clock.h"

namespace zandrel {

namespace {
std::filesystem::path MakeScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the buffer of `pattern` must be writable.
  return mkdtemp(pattern.data());
}
}  // namespace

std::string AllPieces(const ScreenArt& art) {
  std::string all;
  for (const std::string& piece : art) all += piece;
  return all;
}

// door_ is declared after every fake and the directory, so all are built before Door takes them.
// The default caller is remote at 2400 baud and named JOHN SMITH, which log tests rely on.
FakeDoor::FakeDoor()
    : directory(MakeScratchDirectory()),
      door_(DoorServices{console, keyboard, clock, speaker, random, line, waiter, directory}) {
  door_.session.caller.baud_text = "2400";
  door_.session.caller.first_name = "JOHN";
  door_.session.caller.last_name = "SMITH";
}

FakeDoor::~FakeDoor() {
  std::error_code ignored;
  // The error_code form keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(directory, ignored);
}

// For 28 minutes the drop file says "30". Setting minutes_left afterwards acts as a first tick, so
// a tick in the same minute sees no change.
void StartClockWithMinutesLeft(Door& door, int minutes) {
  constexpr int kMinutesKeptBack = 2;
  door.session.caller.drop_minutes_text = std::to_string(minutes + kMinutesKeptBack);
  StartSessionClock(door.session);
  door.session.minutes_left = minutes;
}

void FakeDoor::WriteFile(const std::string& name, const std::string& content) const {
  std::ofstream(directory / name, std::ios::binary) << content;
}

std::string FakeDoor::ReadFile(const std::string& name) const {
  std::ifstream in(directory / name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace zandrel
