#include "door/visit/startup.h"

#include <string>

#include "door/bbs/node_setup.h"
#include "door/records/player_file.h"
#include "door/records/standings_files.h"
#include "door/session/error_log.h"
#include "door/session/key_input.h"
#include "door/session/screen_set.h"
#include "door/session/session_clock.h"
#include "door/session/startup_error.h"
#include "door/session/terminal.h"
#include "door/visit/door.h"
#include "door/visit/end_call.h"
#include "door/visit/main_menu.h"
#include "door/visit/panel_before_game.h"
#include "nodecfg/text_lines.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

std::string PaddedTo80(std::string visible) {
  visible.resize(80, ' ');
  return visible;
}

// The caller's terminal is said to lack graphics: ask whether the colors show. Each visible
// line is 80 characters and relies on the terminal wrapping.
void AnsiTest(Door& door) {
  const std::string texts[] = {
      std::string(kCsi) + "2J" + Rendition("0"),
      "You are set as a \"Black-and-White\" user on this system. Zandrel uses ANSI Only. ",
      "Due to the graphic nature of this game, you MUST have ANSI.SYS (or equivalent)  ",
      "installed on your system. To test this please answer Y or N to the following... ",
      "Can you see these colors?... " + Rendition("1;31") + "RED   " + Rendition("1;33") +
          "YELLOW   " + Rendition("1;32") + "GREEN",
      std::string(31, ' '),
      Rendition("0") + PaddedTo80("[Y]es - Continue and Play Zandrel..."),
      "[N]o - Abort the game and go back to the board",
  };
  for (const std::string& text : texts) SendText(door.session, text);
  const KeyEvent answer = GetKeyOneOf(door.session, "YN");
  EndCallUnlessGoingOn(door, answer.ending);
  if (answer.key == "N") EndCall(door, Ending::kCallerQuit);
}

int NodeNumber(std::string_view node_text) { return static_cast<int>(ValueOf(node_text)); }

}  // namespace

void StartDoor(Door& door, std::string_view node_argument, const NodeFiles& files) {
  Session& s = door.session;
  s.node_text = node_argument.empty() ? "1" : std::string(node_argument);
  const int node = NodeNumber(s.node_text);
  if (node < 1 || node > 9) {
    EndProgram(kStartupFailureExitCode,
               ShowStartupProblem(door.session, {"Invalid Node number given on command line. "
                                                 "Nodes 1 thru 9 Only are allowed!"}));
  }
  if (const auto problem = LoadNodeSetup(door.session, files)) {
    EndProgram(kStartupFailureExitCode, *problem);
  }
}

void RunDoor(Door& door) {
  Session& s = door.session;
  // What the caller typed before the door was ready is not an answer to anything.
  s.os.line.ClearRxBuffer();
  try {
    // Found out now, not after a whole game: nothing has been shown to the caller yet.
    CheckPlayerFileReplaceable(door.session);
  } catch (const FileError& error) {
    LogFileError(door.session, error);
    throw;
  }
  try {
    StartSessionClock(door.session);
    SetLineDelays(door.session);
    EndCallUnlessGoingOn(door, LookUpPlayer(door.session, door.records));
    // A chat from here on draws the panel, before any game has.
    s.panel = PanelBeforeGame(door);
    door.records.make_up_count = 0;
    s.warned_one = s.warned_two = s.warned_three = false;
    if (door.session.caller.graphics_text == "0") AnsiTest(door);
    SendArt(door.session, LaneScreenArt());
    EndCallUnlessGoingOn(door, ClockTick(door.session, ClockScreen::kNoGame));
    DrawStatusLine(door.session);
    RunMainMenu(door);
  } catch (const FileError& error) {
    LogFileError(door.session, error);
    TellCallerOfFileError(door.session, error);
    throw;
  }
}

}  // namespace zandrel
