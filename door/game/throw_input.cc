/*
 * Reads the caller's keys while the ball waits on the ball row and turns them into a release.
 * TakeThrow draws the ball, then loops: each key goes through ChoiceOf, which looks it up in
 * kThrowKeys and drops keys barred while practising, and "5" where the node does not allow
 * straight rolls. Moves redraw the ball one cell at a time. Comments, quit and redraw are handled
 * in place and put the cursor back beside the ball. The loop only ends on a throw, a straight
 * roll, a confirmed quit, or an ending from a key wait or the clock. The ball's column is the only
 * state the loop keeps; comments_on lives in the GameState.
 */
#include "door/game/throw_input.h"

#include <string>

#include "door/game/game_state.h"
#include "door/game/lane.h"
#include "door/game/lane_geometry.h"
#include "door/game/scoring.h"
#include "door/session/key_input.h"
#include "door/session/message_box.h"
#include "door/session/player_panel.h"
#include "door/session/screen_set.h"
#include "door/session/session.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

// How long the comments notice stays up before it is blanked.
constexpr int kCommentsShownMs = 1500;

// Sent ahead of each ball move, so the ball and the blank it leaves behind take the lane's
// colours.
const std::string kOnLane = Rendition(kOnLaneRendition);

constexpr MessageLine kCommentsNowActive[] = {
    {8, 49, pc::kWhite, "Comments are now "},
    {8, 66, pc::kYellow, "ACTIVE"},
};
constexpr MessageLine kCommentsNowInactive[] = {
    {8, 49, pc::kWhite, "Comments are now "},
    {8, 66, pc::kYellow, "INACTIVE"},
};
// 25 blanks cover the longer notice: "Comments are now " is 17 characters and "INACTIVE" is 8.
constexpr MessageLine kCommentsNoticeErased[] = {{8, 49, pc::kWhite, Blanks(25)}};

constexpr MessageLine kQuitQuestion[] = {
    kAreYouSure,
    {9, 49, pc::kYellow, "Current Score will be Used!"},
};
// 26 blanks cover the are-you-sure line and 27 cover "Current Score will be Used!", so the box is
// wiped to the width of the question.
constexpr MessageLine kQuitQuestionErased[] = {
    {8, 49, pc::kBlack, Blanks(26)},
    {9, 49, pc::kBlack, Blanks(27)},
};

// One placing key: the choice it makes and whether it still counts while practising.
struct ThrowKey {
  char key;
  ThrowChoice choice;
  bool while_practising;
};
constexpr ThrowKey kThrowKeys[] = {
    {'4', ThrowChoice::kLeft, true},     {'6', ThrowChoice::kRight, true},
    {' ', ThrowChoice::kThrow, true},    {'5', ThrowChoice::kStraightRoll, true},
    {'C', ThrowChoice::kComments, true}, {'Q', ThrowChoice::kQuit, false},
    {'R', ThrowChoice::kRedraw, false},
};

// Only a one-character key can match. A key found in the table still gives kNone when it is barred
// while practising, or when it is "5" and the node does not allow straight rolls. For example, "Q"
// while practising gives kNone, and so does "R".
ThrowChoice ChoiceOf(const Session& session, const GameState& game, const std::string& key) {
  for (const ThrowKey& meaning : kThrowKeys) {
    if (key.size() != 1 || key[0] != meaning.key) continue;
    if (game.practising && !meaning.while_practising) return ThrowChoice::kNone;
    if (meaning.choice == ThrowChoice::kStraightRoll && !session.node.straight_roll_allowed) {
      return ThrowChoice::kNone;
    }
    return meaning.choice;
  }
  return ThrowChoice::kNone;
}

// Puts the cursor back in the cell right of the ball, where it stands while a key is awaited.
void CursorBesideBall(Session& session, int column) {
  // Setting the colour at a cell also moves the cursor there. With the ball at column 12, the
  // cursor lands at column 13.
  SetColorAt(session, pc::kBlack, pc::kBrown, kBallRow, column + 1);
}

void ToggleComments(Session& session, GameState& game, int column) {
  bool& comments_on = game.comments_on;
  // The notice is chosen from the value before the toggle: comments that were on show "INACTIVE".
  ShowMessage(session, comments_on ? kCommentsNowInactive : kCommentsNowActive);
  comments_on = !comments_on;
  // The pause holds the notice on screen and blocks the placing loop meanwhile.
  session.os.clock.Delay(kCommentsShownMs);
  ShowMessage(session, kCommentsNoticeErased);
  CursorBesideBall(session, column);
}

// The quit question: kCallerQuit when the caller confirms, kNone with the box put back when
// not, or why the call ends.
Ending ConfirmQuit(Session& session, int column) {
  ShowMessage(session, kQuitQuestion);
  // Only Y, N or Enter end the wait. Everything except "N" confirms, so Enter takes the capital Y
  // of [Y/n].
  const KeyEvent answer = GetKeyOneOf(session, "YN\r", KeyWatch::kGame);
  // A non-key event carries the reason the call ends, and that reason is passed on as it is.
  if (!answer.IsKey()) return answer.ending;
  if (answer.key != "N") return Ending::kCallerQuit;
  ShowMessage(session, kQuitQuestionErased);
  CursorBesideBall(session, column);
  return Ending::kNone;
}

// The whole game screen sent again, for a caller whose screen got garbled; or why the call
// ends, found by the clock on the way.
Ending RedrawScreen(Session& session, GameState& game) {
  SendArt(session, LaneScreenArt());
  // The clock is checked right after the art, so a time-out found here stops the redraw before the
  // status, score sheet and pins are drawn.
  if (const Ending ending = ClockTick(session, ClockScreen::kGame); ending != Ending::kNone) {
    return ending;
  }
  DrawStatusLine(session);
  RedrawScoreSheet(session, game);
  // The lane screen fills the message box with the main menu.
  BlankMessageBox(session);
  RedrawPlayerPanel(session);
  // The fresh art is a full rack, so the pins already down this frame must be erased again.
  EraseDownPins(session, game);
  // The ball goes back to the start column; TakeThrow resets its own column to match.
  SendAt(session, pc::kBlack, pc::kBrown, kBallRow, kBallStartColumn, "O");
  return Ending::kNone;
}

}  // namespace

KeyWatch ThrowKeyWatch(const GameState& game) {
  // Practising waits without the game's clock.
  return game.practising ? KeyWatch::kPractice : KeyWatch::kGame;
}

Release TakeThrow(Session& session, GameState& game) {
  int column = kBallStartColumn;
  SendText(session, CursorTo(kBallRow, column) + kOnLane + "O");
  // The cursor stands in the cell right of the ball while a key is awaited.
  SendText(session, CursorTo(kBallRow, column + 1));
  for (;;) {
    const KeyEvent event = GetKey(session, ThrowKeyWatch(game));
    // A wait that ends without a key ends the placing with that ending and no choice.
    if (!event.IsKey()) return {ThrowChoice::kNone, event.ending};
    const ThrowChoice choice = ChoiceOf(session, game, event.key);
    switch (choice) {
      case ThrowChoice::kLeft:
        // At the first release column, a further "4" is ignored and sends nothing.
        if (column == kFirstReleaseColumn) break;
        // "O " drawn one cell left puts the new ball down and blanks the old one. The cursor then
        // returns to the old column, which is now beside the ball. From column 11, this draws at
        // 10–11 and leaves the cursor at 11.
        SendText(session, kOnLane + CursorTo(kBallRow, column - 1) + "O ");
        SendText(session, CursorTo(kBallRow, column));
        --column;
        break;
      case ThrowChoice::kRight:
        if (column == kLastReleaseColumn) break;
        // " O" blanks the old ball and draws the new one. Writing it leaves the cursor right after
        // the new ball, so no cursor move is needed.
        SendText(session, kOnLane + CursorTo(kBallRow, column) + " O");
        ++column;
        break;
      case ThrowChoice::kComments:
        ToggleComments(session, game, column);
        break;
      case ThrowChoice::kQuit: {
        const Ending ending = ConfirmQuit(session, column);
        // Only a confirmed quit returns kQuit; any other ending returns kNone with that ending.
        if (ending == Ending::kCallerQuit) return {ThrowChoice::kQuit, ending};
        if (ending != Ending::kNone) return {ThrowChoice::kNone, ending};
        break;
      }
      case ThrowChoice::kRedraw:
        if (const Ending ending = RedrawScreen(session, game); ending != Ending::kNone) {
          return {ThrowChoice::kNone, ending};
        }
        // The column follows the redrawn ball, which stands at the start column.
        column = kBallStartColumn;
        break;
      case ThrowChoice::kThrow:
      case ThrowChoice::kStraightRoll:
        // The throw's end starts at its release point on the ball row; the curve bar supplies the
        // curve.
        return {choice, Ending::kNone, Throw{.release_column = column, .end = {kBallRow, column}}};
      case ThrowChoice::kNone:
        break;
    }
  }
}

}  // namespace zandrel
