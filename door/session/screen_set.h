#pragma once

#include <span>
#include <string_view>

#include "door/session/terminal.h"

namespace zandrel {

// The door's fixed pictures. Each is made from an ANSI file in door/session/screens/ at build
// time; pieces are at most 255 characters and follow the set's conventions.
const ScreenArt& LaneScreenArt();
const ScreenArt& ScoreSheetStripArt();
const ScreenArt& PlayerPanelArt();
const ScreenArt& PlayerPanelStraightArt();
const ScreenArt& HighScoreFrameArt();
const ScreenArt& MakeUpCalendarArt();
const ScreenArt& FarewellArt();
const ScreenArt& MainMenuPanelArt();

// The whole set by name ("LaneScreenArt", ...), for the tools that show it and for tests.
struct NamedScreen {
  std::string_view name;
  const ScreenArt& (*art)();
};
std::span<const NamedScreen> ScreenSet();

}  // namespace zandrel
