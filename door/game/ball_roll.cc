#include "door/game/ball_roll.h"

#include <string>

#include "door/game/curve_table.h"
#include "door/game/game_state.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kStartRow = 22;
constexpr int kLastRow = 2;
constexpr int kLeftGutter = 2;
constexpr int kRightGutter = 20;

const std::string kOnLane = Rendition(kOnLaneRendition);
const std::string kInGutter = Rendition(kInGutterRendition);

void Pause(Session& session) { session.os.clock.Delay(session.anim_delay); }

void DrawOnLane(Session& session, Cell cell) {
  SendText(session, kOnLane + CursorTo(cell.row, cell.column) + "O");
}

void EraseOnLane(Session& session, Cell cell) {
  SendText(session, kOnLane + CursorTo(cell.row, cell.column) + " ");
}

void DrawInGutter(Session& session, int gutter_column, int row) {
  SendText(session, kInGutter + CursorTo(row, gutter_column) + "O");
}

// The gutter cell and the lane cell beside it, which held the lane ball on the way in.
void EraseInGutter(Session& session, int gutter_column, int row) {
  if (gutter_column == kLeftGutter) {
    SendText(session, kInGutter + CursorTo(row, kLeftGutter) + " " + kOnLane + " ");
  } else {
    SendText(session, CursorTo(row, kRightGutter - 1) + kOnLane + " " + kInGutter +
                          CursorTo(row, kRightGutter) + " ");
  }
}

void RollIntoGutter(Session& session, GameState& game, int gutter_column, int start_row) {
  for (int row = start_row; row >= kLastRow; --row) {
    game.ball_row = row;
    game.ball_column = gutter_column;
    DrawInGutter(session, gutter_column, row);
    Pause(session);
    EraseInGutter(session, gutter_column, row);
    Pause(session);
  }
  (gutter_column == kLeftGutter ? game.left_gutter : game.right_gutter) = true;
}

// Every cell the curve would take if the lane had no edges.
std::vector<Cell> UnboundedPath(int c, CurveSide side, int drift_row, int hook_row,
                                int& right_hook_start) {
  std::vector<Cell> cells;
  if (side == CurveSide::kStraight) {
    for (int row = kStartRow - 1; row >= kLastRow; --row) cells.push_back({row, c});
    return cells;
  }
  const int step = side == CurveSide::kLeft ? -1 : 1;
  for (int row = kStartRow - 1; row > drift_row; --row) cells.push_back({row, c});
  // The drift: one column sideways every two rows, in pairs, until it reaches the hook row.
  int pairs = 0;
  do {
    cells.push_back({drift_row - 2 * pairs, c + step * pairs});
    cells.push_back({drift_row - 2 * pairs - 1, c + step * (pairs + 1)});
    ++pairs;
  } while (drift_row - 2 * pairs > hook_row);
  // The hook: one column per row. A left hook turns at once; a right one first rolls one cell
  // straight up from the last drift cell.
  int column = side == CurveSide::kLeft ? c - pairs - 1 : c + pairs;
  if (side == CurveSide::kRight) right_hook_start = static_cast<int>(cells.size());
  for (int row = drift_row - 2 * pairs; row >= kLastRow; --row, column += step) {
    cells.push_back({row, column});
  }
  return cells;
}

}  // namespace

RollPath PlanRoll(int release_column, int curve_stop, int drift_row, int hook_row) {
  RollPath path;
  int right_hook_start = -1;
  const std::vector<Cell> cells =
      UnboundedPath(release_column, SideOf(curve_stop), drift_row, hook_row, right_hook_start);
  for (const Cell& cell : cells) {
    // The ball moves at most one column a row, so the first cell off the lane is a gutter's.
    if (cell.column <= kLeftGutter || cell.column >= kRightGutter) {
      path.gutter_column = cell.column <= kLeftGutter ? kLeftGutter : kRightGutter;
      break;
    }
    path.lane.push_back(cell);
  }
  if (right_hook_start < static_cast<int>(path.lane.size())) {
    path.right_hook_start = right_hook_start;
  }
  return path;
}

void RollBall(Session& session, GameState& game) {
  const RollPath path = PlanRoll(game.ball_column, game.curve_stop, game.drift_row, game.hook_row);
  Cell previous{kStartRow, game.ball_column};
  for (int i = 0; i < static_cast<int>(path.lane.size()); ++i) {
    const Cell next = path.lane[i];
    if (i == path.right_hook_start) {
      // The step between drift and hook: the cell before the last drift cell is erased once
      // more, then the last drift cell; after the first hook cell the cell to the left of the
      // last drift cell is erased in its place.
      EraseOnLane(session, path.lane[i - 2]);
      Pause(session);
      EraseOnLane(session, previous);
      DrawOnLane(session, next);
      Pause(session);
      EraseOnLane(session, Cell{previous.row, previous.column - 1});
    } else {
      DrawOnLane(session, next);
      Pause(session);
      EraseOnLane(session, previous);
    }
    Pause(session);
    previous = next;
    game.ball_row = next.row;
    game.ball_column = next.column;
  }
  if (path.gutter_column != 0) RollIntoGutter(session, game, path.gutter_column, previous.row + 1);
}

}  // namespace zandrel
