#include <string>

#include "door/door.h"
#include "door/game/curve_table.h"
#include "door/game/throw_input.h"
#include "door/session/key_input.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kBarRow = 9;

void FillBarCell(Door& door, int column) {
  SendText(door, CursorTo(kBarRow, column) + Rendition("0;37;40") + "\xB0");
  door.os.clock.Delay(door.session.bar_delay);
}

}  // namespace

void RunCurveBar(Door& door, ThrowChoice release) {
  GameState& game = door.game;
  if (release == ThrowChoice::kStraightRoll) {
    for (int column = kFirstCurveStop; column <= kStraightStop; ++column) {
      FillBarCell(door, column);
    }
    game.curve_stop = kStraightStop;
    return;
  }
  // Input is first looked at after the first cell, so a space typed ahead stops the bar there.
  int column = kFirstCurveStop;
  for (;; ++column) {
    FillBarCell(door, column);
    if (PollKey(door) == " " || column == kLastCurveStop) break;
  }
  game.curve_stop = column;
  if (const std::optional<Curve> curve = CurveAt(column)) {
    game.drift_row = curve->drift_row;
    game.hook_row = curve->hook_row;
  }
}

}  // namespace zandrel
