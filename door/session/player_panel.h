#pragma once

#include <string>

namespace zandrel {

struct Session;

// What the "Player Information" box shows.
struct PanelView {
  std::string name;
  std::string minutes;  // "" before the session clock's first tick
  std::string high_game = "000";
  std::string average = "000";
  int strikes = 0;
  int spares = 0;
};

// The box with `view`'s values; the cursor is put back where it was. The session keeps the
// view as what the panel shows.
void DrawPlayerPanel(Session& session, const PanelView& view);

// The box drawn again as the session keeps it, with the minutes as they are now: after a chat,
// or when the game screen is sent again.
void RedrawPlayerPanel(Session& session);

// A strike or a spare was counted: the new count goes over the old one on the panel, without
// clearing the field, and is kept for a redraw.
void ShowStrikeCount(Session& session, int strikes);
void ShowSpareCount(Session& session, int spares);

}  // namespace zandrel
