#include "door/visit/play_games.h"

#include <string>

#include "door/game/lane.h"
#include "door/game/message_box.h"
#include "door/game/scoring.h"
#include "door/game/throw_ball.h"
#include "door/records/farewell.h"
#include "door/records/player_file.h"
#include "door/session/key_input.h"
#include "door/session/player_panel.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/visit/door.h"
#include "door/visit/end_call.h"
#include "door/visit/panel_before_game.h"
#include "league/door_league.h"

namespace zandrel {

namespace {

// The league hears of every recorded game when the sysop asks for it; the caller never
// waits for it. A game the full month could not keep ends the call (the caller has been told).
void RecordGameForLeague(Door& door, int score) {
  EndCallIfCallerGone(door);
  if (!RecordGame(door.session, door.records, score)) EndCall(door, Ending::kPlayerFileFull);
  // A chat's redraw shows the new average at once; the high game waits for the next reload.
  door.session.panel.average = door.records.average_text;
  league::SendAfterRecordedGame(door.session.os.directory);
}

void ShowFinalScore(Door& door, int final_score) {
  const std::string score = std::to_string(final_score);
  SendAt(door.session, pc::kWhite, pc::kGrey, 5, 74, score);
  RecordGameForLeague(door, final_score);
  SetColorAt(door.session, pc::kWhite, pc::kGrey, 8, 50);
  const std::string points = score + " points ";
  SendText(door.session, points + Rendition("0;1;33;47") +
                             NameThatFits(door.session.caller.first_name, 50, points.size()));
  SetColorAt(door.session, pc::kWhite, pc::kGrey, 9, 50);
  SendText(door.session, "Your average is: [" + Rendition("0;30;47") + door.records.average_text +
                             Rendition("0;1;37;47") + "]");
  SendAt(door.session, pc::kDarkGrey, pc::kGrey, 10, 50, "    Press [Enter]    ");
  EndCallUnlessGoingOn(door, GetKeyOneOf(door.session, "\r", KeyWatch::kGame).ending);
}

// True when games are left and the caller wants another.
bool WantsAnother(Door& door) {
  if (door.game.games_left < 1) return false;
  SendAt(door.session, pc::kWhite, pc::kGrey, 8, 50, "You have ");
  SendAt(door.session, pc::kYellow, pc::kGrey, 8, 59, std::to_string(door.game.games_left));
  SendAt(door.session, pc::kWhite, pc::kGrey, 8, 60, " game(s) Left.    ");
  SendAt(door.session, pc::kWhite, pc::kGrey, 9, 50, "  Play Another [Y/n]?     ");
  SendAt(door.session, pc::kWhite, pc::kGrey, 10, 50, std::string(25, ' '));
  const KeyEvent answer = GetKeyOneOf(door.session, "YN\r", KeyWatch::kGame);
  EndCallUnlessGoingOn(door, answer.ending);
  return answer.key != "N";
}

void ReadyNextGame(Door& door) {
  ClearLaneMarks(door.session);
  DrawFullRack(door.session);
  SendArt(door.session, ScoreSheetStripArt());
  BlankMessageBox(door.session);
  ReloadPlayer(door.session, door.records);
  // The first game of a new caller has created the record that the next one updates.
  door.records.known_player = true;
  DrawPlayerPanel(door.session, PanelBeforeGame(door));
}

// The caller confirmed quitting in the middle of a game: the score so far counts.
[[noreturn]] void QuitMidGame(Door& door) {
  RecordGameForLeague(door, ScoreSoFar(door.game));
  ShowFarewell(door.session);
  EndCall(door, Ending::kCallerQuit);
}

}  // namespace

void PlayGames(Door& door) { PlayGames(door, ThrowBall); }

void PlayGames(Door& door, const BallThrower& throw_ball) {
  for (;;) {
    // Counted as soon as it starts, so that a game the caller abandons counts too.
    ++door.records.games_this_month;
    --door.game.games_left;
    const Ending ending = BowlGame(door.session, door.game, throw_ball);
    if (ending == Ending::kCallerQuit) QuitMidGame(door);
    EndCallUnlessGoingOn(door, ending);
    ShowFinalScore(door, door.game.sheet.running_total[10]);
    if (!WantsAnother(door)) return;
    ReadyNextGame(door);
  }
}

}  // namespace zandrel
