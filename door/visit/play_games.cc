#include "door/visit/play_games.h"

#include <string>

#include "door/game/lane.h"
#include "door/game/scoring.h"
#include "door/game/throw_ball.h"
#include "door/records/farewell.h"
#include "door/records/player_file.h"
#include "door/session/key_input.h"
#include "door/session/message_box.h"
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
// waits for it. A game the full month could not keep ends the call (the caller has been told),
// as does a wait for the standings lock given up.
void RecordGameForLeague(Door& door, int score) {
  EndCallIfCallerGone(door);
  EndCallUnlessGoingOn(door, RecordGame(door.session, door.records, score));
  // A chat's redraw shows the new average at once; the high game waits for the next reload.
  door.session.panel.average = door.records.average_text;
  league::SendAfterRecordedGame(door.session.os.directory);
}

void ShowFinalScore(Door& door, int final_score) {
  const std::string score = std::to_string(final_score);
  SendAt(door.session, pc::kWhite, pc::kGrey, 5, 74, score);
  RecordGameForLeague(door, final_score);
  const std::string points = score + " points ";
  const std::string to_caller = points + Rendition("0;1;33;47") +
                                NameThatFits(door.session.caller.first_name, 50, points.size());
  const std::string average = "Your average is: [" + Rendition("0;30;47") +
                              door.records.average_text + Rendition("0;1;37;47") + "]";
  const MessageLine final_score_message[] = {
      {8, 50, pc::kWhite, to_caller},
      {9, 50, pc::kWhite, average},
      {10, 50, pc::kDarkGrey, "    Press [Enter]    "},
  };
  ShowMessage(door.session, final_score_message);
  EndCallUnlessGoingOn(door, GetKeyOneOf(door.session, "\r", KeyWatch::kGame).ending);
}

// True when games are left and the caller wants another.
bool WantsAnother(Door& door) {
  if (door.game.games_left < 1) return false;
  const std::string games_left = std::to_string(door.game.games_left);
  // clang-format off
  const MessageLine question[] = {
      {8, 50, pc::kWhite, "You have "},
      {8, 59, pc::kYellow, games_left},
      {8, 60, pc::kWhite, " game(s) Left.    "},
      {9, 50, pc::kWhite, "  Play Another [Y/n]?     "},
      {10, 50, pc::kWhite, Blanks(25)},
  };
  // clang-format on
  ShowMessage(door.session, question);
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
  EndCallUnlessGoingOn(door, ShowFarewell(door.session));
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
