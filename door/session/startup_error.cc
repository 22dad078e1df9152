/*
 * Reports a start-up problem on the sysop's console only, before the caller's line is in use. It
 * clears the screen with direct writes, sounds the alarm, and writes each line white on black from
 * row 1. It then leaves the cursor below the last line and returns the lines joined into one
 * message.
 */
#include "door/session/startup_error.h"

#include "door/session/session.h"

namespace zandrel {

void StartupAlarm(Session& session) {
  session.os.speaker.Beep(1800, 75);
  session.os.speaker.Beep(1400, 75);
}

std::string ShowStartupProblem(Session& session, std::initializer_list<std::string> lines) {
  LocalConsole& screen = session.os.console;
  screen.DirectClear();
  StartupAlarm(session);
  int row = 1;
  std::string message;
  for (const std::string& line : lines) {
    screen.DirectGoTo(row++, 1);
    screen.DirectWrite(15, 0, line);
    if (!message.empty()) message += ' ';
    // Trailing spaces are cut before joining; an all-space line gives npos + 1 = 0 and adds an
    // empty piece.
    message += line.substr(0, line.find_last_not_of(' ') + 1);
  }
  screen.DirectGoTo(row, 1);
  return message;
}

}  // namespace zandrel
