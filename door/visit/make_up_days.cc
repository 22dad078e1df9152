/*
 * Loops between the make-up calendar and games. Each pass draws the calendar and lets
 * ChooseMakeUpDay pick a day from the records. It returns when no day is chosen. Otherwise it
 * restores the game screen and plays that day's games, then shows the calendar again.
 */
#include "door/visit/make_up_days.h"

#include <string>

#include "door/game/lane.h"
#include "door/records/make_up_calendar.h"
#include "door/records/player_file.h"
#include "door/session/message_box.h"
#include "door/session/player_panel.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/visit/door.h"
#include "door/visit/end_call.h"
#include "door/visit/panel_before_game.h"
#include "door/visit/play_games.h"

namespace zandrel {

namespace {

// Puts the game screen back where the calendar covered it and readies the panel.
void LeaveCalendarForGames(Door& door) {
  ReloadPlayer(door.session, door.records);
  ClearLaneMarks(door.session);
  DrawFullRack(door.session);
  SendArt(door.session, ScoreSheetStripArt());
  SendAt(door.session, pc::kWhite, pc::kGrey, 12, 32, std::string(39, '\xC4'));
  BlankMessageBox(door.session);
  // Set before the panel and the games, so that the games update the caller's existing record.
  door.records.known_player = true;
  DrawPlayerPanel(door.session, PanelBeforeGame(door));
  // Each chosen day gets the node's full games per day, whatever today's games left.
  door.game.games_left = door.session.node.games_per_day;
}

}  // namespace

void MakeUpDays(Door& door) {
  for (;;) {
    SendArt(door.session, MakeUpCalendarArt());
    const MakeUpChoice choice = ChooseMakeUpDay(door.session, door.records);
    EndCallUnlessGoingOn(door, choice.ending);
    if (!choice.day) return;
    LeaveCalendarForGames(door);
    PlayGames(door);
  }
}

}  // namespace zandrel
