#include "door/visit/main_menu.h"

#include <string>

#include "door/game/practice.h"
#include "door/records/high_scores.h"
#include "door/session/key_input.h"
#include "door/session/message_box.h"
#include "door/session/screen_set.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"
#include "door/visit/door.h"
#include "door/visit/end_call.h"
#include "door/visit/start_game.h"
#include "league/door_league.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

constexpr MessageLine kQuitQuestion[] = {kAreYouSure};
constexpr MessageLine kMakeSelection[] = {
    {8, 49, pc::kBlack, "\xC4\xC4\xC4\xC4\xC4 Make Selection \xC4\xC4\xC4\xC4\xC4"},
};

// True when the caller confirms.
bool ConfirmQuit(Door& door) {
  ShowMessage(door.session, kQuitQuestion);
  // Enter counts as yes, so only N cancels the quit.
  const KeyEvent answer = GetKeyOneOf(door.session, "YN\r");
  EndCallUnlessGoingOn(door, answer.ending);
  if (answer.key == "N") {
    // Puts the Make Selection line in the box before the menu waits again.
    ShowMessage(door.session, kMakeSelection);
    return false;
  }
  return true;
}

void ShowHighScoresAndComeBack(Door& door) {
  EndCallUnlessGoingOn(door, ShowHighScores(door.session));
  EndCallUnlessGoingOn(door, league::ShowLeaguePage(door.session));
  // Redraws the lane art and the status line after the score and league pages, so the menu goes on
  // from its own screen.
  SendArt(door.session, LaneScreenArt());
  DrawStatusLine(door.session);
}

}  // namespace

void RunMainMenu(Door& door) {
  for (;;) {
    const KeyEvent choice = GetKeyOneOf(door.session, "SHIQ");
    EndCallUnlessGoingOn(door, choice.ending);
    switch (choice.key[0]) {
      case 'Q':
        if (ConfirmQuit(door)) {
          SendText(door.session, kClearToGreyOnBlack);
          EndCall(door, Ending::kCallerQuit);
        }
        break;
      case 'H':
        ShowHighScoresAndComeBack(door);
        break;
      case 'I':
        EndCallUnlessGoingOn(door, RunInstructionsAndPractice(door.session, door.game));
        break;
      case 'S':
        StartGame(door);
    }
  }
}

}  // namespace zandrel
