/*
 * Builds the panel view from the caller's full name, the session's minutes left, and the records'
 * high game and average text.
 */
#include "door/visit/panel_before_game.h"

#include "door/session/session_clock.h"
#include "door/visit/door.h"

namespace zandrel {

PanelView PanelBeforeGame(const Door& door) {
  PanelView view;
  view.name = door.session.caller.FullName();
  view.minutes = MinutesLeftText(door.session);
  view.high_game = door.records.high_game_text;
  view.average = door.records.average_text;
  return view;
}

}  // namespace zandrel
