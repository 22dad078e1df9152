/*
 * Runs the main menu's start choice. A caller who has played today sees a three-second notice and
 * goes straight to make-up days. Otherwise the message box is blanked, the panel is drawn, the
 * day's game allowance is set and the games are played. Make-up days and the end prompt follow in
 * either case.
 */
#include "door/visit/start_game.h"

#include "door/session/message_box.h"
#include "door/session/player_panel.h"
#include "door/session/terminal.h"
#include "door/visit/door.h"
#include "door/visit/end_prompt.h"
#include "door/visit/make_up_days.h"
#include "door/visit/panel_before_game.h"
#include "door/visit/play_games.h"

namespace zandrel {

namespace {

// Three seconds, given to the clock's Delay in milliseconds.
constexpr int kNoticeMs = 3000;
constexpr MessageLine kPlayedTodayNotice[] = {
    {8, 48, pc::kWhite, " You have already Played for "},
    {9, 48, pc::kWhite, " today. Taking you straight  "},
    {10, 48, pc::kWhite, " to MakeUp Days...           "},
};

void TellPlayedToday(Door& door) {
  ShowMessage(door.session, kPlayedTodayNotice);
  door.session.os.clock.Delay(kNoticeMs);
}

}  // namespace

void StartGame(Door& door) {
  door.game.comments_on = true;
  if (door.records.played_today) {
    TellPlayedToday(door);
    // The look-up left the caller's day flags in the days text for the make-up days.
    door.records.played_today = false;
  } else {
    BlankMessageBox(door.session);
    DrawPlayerPanel(door.session, PanelBeforeGame(door));
    // The allowance is reset from the node setup on each visit, and PlayGames counts it down: with
    // 2 a day and one game played, the test sees 1 left.
    door.game.games_left = door.session.node.games_per_day;
    PlayGames(door);
  }
  MakeUpDays(door);
  RunEndPrompt(door);
}

}  // namespace zandrel
