// screendump: writes the door's fixed screens to standard output as the caller receives them
// (code page 437 bytes with ANSI sequences), so that they can be looked at in a terminal,
// rendered to a picture or fed to a terminal emulator in tests.
//
//   screendump [options] NAME...
//
// NAME is a screen of the set (LaneScreenArt, ScoreSheetStripArt, PlayerPanelArt,
// PlayerPanelStraightArt, HighScoreFrameArt, MakeUpCalendarArt, FarewellArt,
// MainMenuPanelArt) or DrawPlayerPanel, the panel with its values filled in as the door draws
// it. Everything is sent through one door, one after the other.
//
// Options for DrawPlayerPanel: --straight-roll, --name "FIRST LAST", --minutes TEXT,
// --high-game TEXT, --average TEXT, --strikes N, --spares N.
// --list prints each screen's pieces and characters instead.

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "door/session/caller_info.h"
#include "door/session/player_panel.h"
#include "door/session/screen_set.h"
#include "door/testing/door_fixture.h"

namespace zandrel {
namespace {

int Usage() {
  std::cerr << "usage: screendump [--list] [--straight-roll] [--name \"FIRST LAST\"] "
               "[--minutes TEXT] [--high-game TEXT] [--average TEXT] [--strikes N] "
               "[--spares N] NAME...\nscreens:";
  for (const NamedScreen& screen : ScreenSet()) std::cerr << " " << screen.name;
  std::cerr << " DrawPlayerPanel\n";
  return 2;
}

const NamedScreen* FindScreen(std::string_view name) {
  for (const NamedScreen& screen : ScreenSet()) {
    if (screen.name == name) return &screen;
  }
  return nullptr;
}

void List() {
  for (const NamedScreen& screen : ScreenSet()) {
    size_t total = 0;
    size_t longest = 0;
    for (const std::string& piece : screen.art()) {
      total += piece.size();
      longest = std::max(longest, piece.size());
    }
    std::printf("%-24s %2zu pieces %5zu characters, longest piece %zu\n",
                std::string(screen.name).c_str(), screen.art().size(), total, longest);
  }
}

bool ParseCount(const std::string& text, int& count) {
  try {
    size_t used = 0;
    count = std::stoi(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

int Run(int argc, char** argv) {
  FakeDoor fake;
  fake.MakeLocal();
  Door& door = fake.door();
  CallerInfo caller;
  caller.first_name = "Sam";
  caller.last_name = "Sysop";
  PanelView panel;
  panel.minutes = "60";

  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--list") {
      List();
      return 0;
    } else if (arg == "--straight-roll") {
      door.session.node.straight_roll_allowed = true;
    } else if (arg == "--name" && has_value) {
      const std::string name = argv[++i];
      const size_t space = name.find(' ');
      caller.first_name = name.substr(0, space);
      caller.last_name = space == std::string::npos ? "" : name.substr(space + 1);
    } else if (arg == "--minutes" && has_value) {
      int minutes = 0;
      if (!ParseCount(argv[++i], minutes)) return Usage();
      panel.minutes = std::to_string(minutes);
    } else if (arg == "--high-game" && has_value) {
      panel.high_game = argv[++i];
    } else if (arg == "--average" && has_value) {
      panel.average = argv[++i];
    } else if (arg == "--strikes" && has_value) {
      if (!ParseCount(argv[++i], panel.strikes)) return Usage();
    } else if (arg == "--spares" && has_value) {
      if (!ParseCount(argv[++i], panel.spares)) return Usage();
    } else if (arg.starts_with("--")) {
      return Usage();
    } else if (arg == "DrawPlayerPanel" || FindScreen(arg) != nullptr) {
      names.push_back(arg);
    } else {
      std::cerr << "screendump: no screen named " << arg << "\n";
      return Usage();
    }
  }
  if (names.empty()) return Usage();
  panel.name = caller.FullName();

  for (const std::string& name : names) {
    if (name == "DrawPlayerPanel") {
      DrawPlayerPanel(door.session, panel);
    } else {
      SendArt(door.session, FindScreen(name)->art());
    }
  }
  std::cout.write(fake.local_bytes().data(), fake.local_bytes().size());
  std::cout.flush();
  return std::cout ? 0 : 1;
}

}  // namespace
}  // namespace zandrel

int main(int argc, char** argv) { return zandrel::Run(argc, argv); }
