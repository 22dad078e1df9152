#include <string>

#include "door/game/curve_table.h"
#include "door/game/game_state.h"
#include "door/game/throw_input.h"
#include "door/session/key_input.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kBarRow = 9;

void FillBarCell(Session& session, int column) {
  SendText(session, CursorTo(kBarRow, column) + Rendition("0;37;40") + "\xB0");
  session.os.clock.Delay(session.bar_delay);
}

}  // namespace

Ending RunCurveBar(Session& session, GameState& game, ThrowChoice release) {
  if (release == ThrowChoice::kStraightRoll) {
    for (int column = kFirstCurveStop; column <= kStraightStop; ++column) {
      FillBarCell(session, column);
    }
    game.curve_stop = kStraightStop;
    return Ending::kNone;
  }
  // Input is first looked at after the first cell, so a space typed ahead stops the bar there.
  int column = kFirstCurveStop;
  for (;; ++column) {
    FillBarCell(session, column);
    const KeyEvent event = PollKey(session, ThrowKeyWatch(game));
    if (!event.IsKey()) return event.ending;
    if (event.key == " " || column == kLastCurveStop) break;
  }
  game.curve_stop = column;
  if (const std::optional<Curve> curve = CurveAt(column)) {
    game.drift_row = curve->drift_row;
    game.hook_row = curve->hook_row;
  }
  return Ending::kNone;
}

}  // namespace zandrel
