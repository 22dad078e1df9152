#include <string>

#include "door/game/curve_table.h"
#include "door/game/throw_input.h"
#include "door/session/door.h"
#include "door/session/key_input.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kBarRow = 9;

void FillBarCell(Door& door, int column) {
  SendText(door, std::string(kCsi) + std::to_string(kBarRow) + ";" + std::to_string(column) + "H" +
                     std::string(kCsi) + "0;37;40m\xB0");
  door.os.clock.Delay(door.session.bar_delay);
}

}  // namespace

void RunCurveBar(Door& door) {
  std::string& last_key = door.session.last_key;
  GameState& game = door.game;
  if (door.node.straight_roll_allowed && last_key == "5") {
    last_key.clear();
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
    PollKey(door);
    if (last_key == " " || column == kLastCurveStop) break;
  }
  game.curve_stop = column;
  if (const std::optional<Curve> curve = CurveAt(column)) {
    game.drift_row = curve->drift_row;
    game.hook_row = curve->hook_row;
  }
}

}  // namespace zandrel
