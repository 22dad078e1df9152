/*
 * Runs the main menu's instructions-and-practice option. It shows the instruction pages, then four
 * practice throws, each on a freshly cleared rack. A countdown appears before each throw, and a
 * 1500 ms pause, a full rack redraw and cleared lane marks follow it. `game.practising` is set for
 * the throws and cleared at the end, when the menu panel is redrawn. The first ending other than
 * kNone, from the pages or a throw, is returned at once.
 */
#include "door/game/practice.h"

#include <string>

#include "door/game/game_state.h"
#include "door/game/instructions.h"
#include "door/game/lane.h"
#include "door/game/throw_ball.h"
#include "door/session/screen_set.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {
constexpr int kPracticeThrows = 4;
constexpr int kPauseAfterThrowMs = 1500;
}  // namespace

Ending RunInstructionsAndPractice(Session& session, GameState& game) {
  if (const Ending ending = ShowInstructions(session); ending != Ending::kNone) return ending;
  // Every practice throw is a first ball, even if a game left `ball_no` at 2.
  game.ball_no = 1;
  game.practising = true;
  for (int throws_left = kPracticeThrows; throws_left > 0; --throws_left) {
    game.rack.Clear();
    // The number shown counts down from 4 to 1 before each throw.
    SendAt(session, pc::kWhite, pc::kGrey, 18, 51, std::to_string(throws_left));
    // No quit is asked while practising: only the end of the call ends the practice.
    if (const Ending ending = ThrowBall(session, game).ending; ending != Ending::kNone) {
      return ending;
    }
    session.os.clock.Delay(kPauseAfterThrowMs);
    DrawFullRack(session);
    ClearLaneMarks(session);
  }
  SendArt(session, MainMenuPanelArt());
  game.practising = false;
  return Ending::kNone;
}

}  // namespace zandrel
