#include "door/game/ball_roll.h"

#include <string>

#include "door/game/curve_table.h"
#include "door/game/lane.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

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
  if (gutter_column == kLeftGutterColumn) {
    SendText(session, kInGutter + CursorTo(row, kLeftGutterColumn) + " " + kOnLane + " ");
  } else {
    SendText(session, CursorTo(row, kRightGutterColumn - 1) + kOnLane + " " + kInGutter +
                          CursorTo(row, kRightGutterColumn) + " ");
  }
}

void RollIntoGutter(Session& session, Throw& thrown, int gutter_column, int start_row) {
  for (int row = start_row; row >= kBackRow; --row) {
    thrown.end = {row, gutter_column};
    DrawInGutter(session, gutter_column, row);
    Pause(session);
    EraseInGutter(session, gutter_column, row);
    Pause(session);
  }
  thrown.gutter = gutter_column == kLeftGutterColumn ? Gutter::kLeft : Gutter::kRight;
}

// Every cell the curve would take if the lane had no edges.
std::vector<Cell> UnboundedPath(const Throw& thrown, int& right_hook_start) {
  const int c = thrown.release_column;
  std::vector<Cell> cells;
  const CurveSide side = thrown.curve ? SideOf(thrown.curve_stop) : CurveSide::kStraight;
  if (side == CurveSide::kStraight) {
    for (int row = kBallRow - 1; row >= kBackRow; --row) cells.push_back({row, c});
    return cells;
  }
  const auto [drift_row, hook_row] = *thrown.curve;
  const int step = side == CurveSide::kLeft ? -1 : 1;
  for (int row = kBallRow - 1; row > drift_row; --row) cells.push_back({row, c});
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
  for (int row = drift_row - 2 * pairs; row >= kBackRow; --row, column += step) {
    cells.push_back({row, column});
  }
  return cells;
}

}  // namespace

RollPath PlanRoll(const Throw& thrown) {
  RollPath path;
  int right_hook_start = -1;
  const std::vector<Cell> cells = UnboundedPath(thrown, right_hook_start);
  for (const Cell& cell : cells) {
    // The ball moves at most one column a row, so the first cell off the lane is a gutter's.
    if (cell.column <= kLeftGutterColumn || cell.column >= kRightGutterColumn) {
      path.gutter_column =
          cell.column <= kLeftGutterColumn ? kLeftGutterColumn : kRightGutterColumn;
      break;
    }
    path.lane.push_back(cell);
  }
  if (right_hook_start < static_cast<int>(path.lane.size())) {
    path.right_hook_start = right_hook_start;
  }
  return path;
}

void RollBall(Session& session, Throw& thrown) {
  const RollPath path = PlanRoll(thrown);
  Cell previous{kBallRow, thrown.release_column};
  thrown.end = previous;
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
    thrown.end = next;
  }
  if (path.gutter_column != 0)
    RollIntoGutter(session, thrown, path.gutter_column, previous.row + 1);
}

}  // namespace zandrel
