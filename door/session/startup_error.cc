#include "door/session/startup_error.h"

#include "door/door.h"
#include "platform/program_exit.h"

namespace zandrel {

void StartupAlarm(Door& door) {
  door.os.speaker.Beep(1800, 75);
  door.os.speaker.Beep(1400, 75);
}

void FailStartup(Door& door, std::initializer_list<std::string> lines) {
  LocalConsole& screen = door.os.console;
  screen.DirectClear();
  StartupAlarm(door);
  int row = 1;
  std::string message;
  for (const std::string& line : lines) {
    screen.DirectGoTo(row++, 1);
    screen.DirectWrite(15, 0, line);
    if (!message.empty()) message += ' ';
    message += line.substr(0, line.find_last_not_of(' ') + 1);
  }
  screen.DirectGoTo(row, 1);
  EndProgram(kStartupFailureExitCode, message);
}

}  // namespace zandrel
