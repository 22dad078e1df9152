#include "door/game/throw_input.h"

#include <string>

#include "door/game/lane.h"
#include "door/game/scoring.h"
#include "door/records/farewell.h"
#include "door/records/player_file.h"
#include "door/session/door.h"
#include "door/session/key_input.h"
#include "door/session/player_panel.h"
#include "door/session/screen_set.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

constexpr int kBallRow = 22;
constexpr int kStartColumn = 11;
constexpr int kLeftmostColumn = 3;
constexpr int kRightmostColumn = 19;
constexpr int kCommentsShownMs = 1500;

const std::string kOnLane = std::string(kCsi) + "1;0;30;43m";  // black on brown
const std::string kAreYouSure = "\xC4\xC4\xC4 Are you Sure [Y/n] \xC4\xC4\xC4";

std::string At(int row, int column) {
  return std::string(kCsi) + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// Puts the cursor back in the cell right of the ball, where it stands while a key is awaited.
void CursorBesideBall(Door& door, int column) { SetColorAt(door, 0, 6, kBallRow, column + 1); }

void ToggleComments(Door& door, int column) {
  bool& comments_on = door.session.comments_on;
  SetColorAt(door, 15, 7, 8, 49);
  SendText(door, "Comments are now ");
  SetColorAt(door, 14, 7, 8, 66);
  SendText(door, comments_on ? "INACTIVE" : "ACTIVE");
  comments_on = !comments_on;
  door.os.clock.Delay(kCommentsShownMs);
  SetColorAt(door, 15, 7, 8, 49);
  SendText(door, std::string(25, ' '));
  CursorBesideBall(door, column);
}

// The quit question; returns only when the caller says "N".
void QuitGame(Door& door, int column) {
  SetColorAt(door, 15, 7, 8, 49);
  SendText(door, kAreYouSure);
  SetColorAt(door, 14, 7, 9, 49);
  SendText(door, "Current Score will be Used!");
  const std::string& key = door.session.last_key;
  GetKeyOneOf(door, "YN\r");
  if (key == "N") {
    SetColorAt(door, 0, 7, 8, 49);
    SendText(door, std::string(26, ' '));
    SetColorAt(door, 0, 7, 9, 49);
    SendText(door, std::string(27, ' '));
    CursorBesideBall(door, column);
    return;
  }
  door.game.score_text = std::to_string(ScoreSoFar(door));
  RecordGame(door);
  ShowFarewell(door);
  EndProgram(0);
}

// The whole game screen sent again, for a caller whose screen got garbled.
void RedrawScreen(Door& door) {
  SendArt(door, LaneScreenArt());
  ClockTick(door);
  DrawStatusLine(door);
  RedrawScoreSheet(door);
  // The lane screen fills the message box with the main menu.
  for (int row = 8; row <= 10; ++row) {
    SetColorAt(door, 15, 7, row, 48);
    SendText(door, std::string(29, ' '));
  }
  DrawPlayerPanel(door);
  EraseDownPins(door);
  SetColorAt(door, 0, 6, kBallRow, kStartColumn);
  SendText(door, "O");
}

}  // namespace

void TakeThrow(Door& door) {
  SessionState& session = door.session;
  const std::string& key = session.last_key;
  int column = kStartColumn;
  SendText(door, At(kBallRow, column) + kOnLane + "O");
  SendText(door, At(kBallRow, column + 1));
  for (;;) {
    GetKey(door);
    if (key == "4" && column > kLeftmostColumn) {
      SendText(door, kOnLane + At(kBallRow, column - 1) + "O ");
      SendText(door, At(kBallRow, column));
      --column;
    } else if (key == "6" && column < kRightmostColumn) {
      SendText(door, kOnLane + At(kBallRow, column) + " O");
      ++column;
    } else if (key == "C") {
      ToggleComments(door, column);
    } else if (key == "Q" && !session.practice_mode) {
      QuitGame(door, column);
    } else if (key == "R" && !session.practice_mode) {
      RedrawScreen(door);
      column = kStartColumn;
    } else if (key == " " || (key == "5" && door.node.straight_roll_allowed)) {
      break;
    }
  }
  door.game.ball_column = door.game.release_column = column;
  if (key == " ") session.last_key.clear();
}

}  // namespace zandrel
