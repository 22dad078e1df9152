#pragma once

#include "door/session/player_panel.h"

namespace zandrel {

struct Door;

// The player panel as the caller's games start: the name, the minutes left, the standing the
// records hold, and no strike or spare yet.
PanelView PanelBeforeGame(const Door& door);

}  // namespace zandrel
