#include "door/game/throw_input.h"

#include <string>

#include "door/door.h"
#include "door/game/lane.h"
#include "door/game/scoring.h"
#include "door/session/key_input.h"
#include "door/session/player_panel.h"
#include "door/session/screen_set.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kBallRow = 22;
constexpr int kStartColumn = 11;
constexpr int kLeftmostColumn = 3;
constexpr int kRightmostColumn = 19;
constexpr int kCommentsShownMs = 1500;

const std::string kOnLane = Rendition(kOnLaneRendition);
const std::string kAreYouSure = "\xC4\xC4\xC4 Are you Sure [Y/n] \xC4\xC4\xC4";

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

ThrowChoice ChoiceOf(const Door& door, const std::string& key) {
  for (const ThrowKey& meaning : kThrowKeys) {
    if (key.size() != 1 || key[0] != meaning.key) continue;
    if (door.session.practice_mode && !meaning.while_practising) return ThrowChoice::kNone;
    if (meaning.choice == ThrowChoice::kStraightRoll && !door.node.straight_roll_allowed) {
      return ThrowChoice::kNone;
    }
    return meaning.choice;
  }
  return ThrowChoice::kNone;
}

// Puts the cursor back in the cell right of the ball, where it stands while a key is awaited.
void CursorBesideBall(Door& door, int column) {
  SetColorAt(door, pc::kBlack, pc::kBrown, kBallRow, column + 1);
}

void ToggleComments(Door& door, int column) {
  bool& comments_on = door.session.comments_on;
  SendAt(door, pc::kWhite, pc::kGrey, 8, 49, "Comments are now ");
  SendAt(door, pc::kYellow, pc::kGrey, 8, 66, comments_on ? "INACTIVE" : "ACTIVE");
  comments_on = !comments_on;
  door.os.clock.Delay(kCommentsShownMs);
  SendAt(door, pc::kWhite, pc::kGrey, 8, 49, std::string(25, ' '));
  CursorBesideBall(door, column);
}

// The quit question; true when the caller confirms, and the box is put back when not.
bool ConfirmQuit(Door& door, int column) {
  SendAt(door, pc::kWhite, pc::kGrey, 8, 49, kAreYouSure);
  SendAt(door, pc::kYellow, pc::kGrey, 9, 49, "Current Score will be Used!");
  if (GetKeyOneOf(door, "YN\r") != "N") return true;
  SendAt(door, pc::kBlack, pc::kGrey, 8, 49, std::string(26, ' '));
  SendAt(door, pc::kBlack, pc::kGrey, 9, 49, std::string(27, ' '));
  CursorBesideBall(door, column);
  return false;
}

// The whole game screen sent again, for a caller whose screen got garbled.
void RedrawScreen(Door& door) {
  SendArt(door, LaneScreenArt());
  ClockTick(door);
  DrawStatusLine(door);
  RedrawScoreSheet(door);
  // The lane screen fills the message box with the main menu.
  for (int row = 8; row <= 10; ++row) {
    SendAt(door, pc::kWhite, pc::kGrey, row, 48, std::string(29, ' '));
  }
  DrawPlayerPanel(door);
  EraseDownPins(door);
  SendAt(door, pc::kBlack, pc::kBrown, kBallRow, kStartColumn, "O");
}

}  // namespace

ThrowChoice TakeThrow(Door& door) {
  int column = kStartColumn;
  SendText(door, CursorTo(kBallRow, column) + kOnLane + "O");
  SendText(door, CursorTo(kBallRow, column + 1));
  for (;;) {
    const ThrowChoice choice = ChoiceOf(door, GetKey(door));
    switch (choice) {
      case ThrowChoice::kLeft:
        if (column == kLeftmostColumn) break;
        SendText(door, kOnLane + CursorTo(kBallRow, column - 1) + "O ");
        SendText(door, CursorTo(kBallRow, column));
        --column;
        break;
      case ThrowChoice::kRight:
        if (column == kRightmostColumn) break;
        SendText(door, kOnLane + CursorTo(kBallRow, column) + " O");
        ++column;
        break;
      case ThrowChoice::kComments:
        ToggleComments(door, column);
        break;
      case ThrowChoice::kQuit:
        if (ConfirmQuit(door, column)) return ThrowChoice::kQuit;
        break;
      case ThrowChoice::kRedraw:
        RedrawScreen(door);
        column = kStartColumn;
        break;
      case ThrowChoice::kThrow:
      case ThrowChoice::kStraightRoll:
        door.game.ball_column = door.game.release_column = column;
        return choice;
      case ThrowChoice::kNone:
        break;
    }
  }
}

}  // namespace zandrel
