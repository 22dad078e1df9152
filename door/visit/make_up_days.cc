#include "door/visit/make_up_days.h"

#include <string>

#include "door/door.h"
#include "door/game/lane.h"
#include "door/game/message_box.h"
#include "door/records/make_up_calendar.h"
#include "door/records/player_file.h"
#include "door/session/player_panel.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/visit/play_games.h"

namespace zandrel {

namespace {

// Puts the game screen back where the calendar covered it and readies the panel.
void LeaveCalendarForGames(Door& door) {
  ReloadPlayer(door);
  ClearLaneMarks(door);
  DrawFullRack(door);
  SendArt(door, ScoreSheetStripArt());
  SendAt(door, pc::kWhite, pc::kGrey, 12, 32, std::string(39, '\xC4'));
  BlankMessageBox(door);
  door.session.strike_count = 0;
  door.session.spare_count = 0;
  door.records.known_player = true;
  DrawPlayerPanel(door);
  door.game.games_left = door.node.games_per_day;
}

}  // namespace

void MakeUpDays(Door& door) {
  for (;;) {
    SendArt(door, MakeUpCalendarArt());
    door.session.game_screen_active = false;
    if (!ChooseMakeUpDay(door)) return;
    LeaveCalendarForGames(door);
    PlayGames(door);
  }
}

}  // namespace zandrel
