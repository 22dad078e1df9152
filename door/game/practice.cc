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

void RunInstructionsAndPractice(Session& session, GameState& game) {
  ShowInstructions(session);
  game.ball_no = 1;
  session.practice_mode = true;
  for (int throws_left = kPracticeThrows; throws_left > 0; --throws_left) {
    game.rack.Clear();
    game.left_gutter = game.right_gutter = false;
    SendAt(session, pc::kWhite, pc::kGrey, 18, 51, std::to_string(throws_left));
    ThrowBall(session, game);
    session.os.clock.Delay(kPauseAfterThrowMs);
    DrawFullRack(session);
    ClearLaneMarks(session);
  }
  SendArt(session, MainMenuPanelArt());
  session.practice_mode = false;
}

}  // namespace zandrel
