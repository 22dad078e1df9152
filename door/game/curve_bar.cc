/*
 * Runs the curve bar one cell at a time, waiting session.bar_delay after each, and records in the
 * throw where it stopped. A straight roll fills the bar up to the straight stop without reading
 * keys. Any other release runs until a space or the last stop.
 */
#include <string>

#include "door/game/curve_table.h"
#include "door/game/lane_geometry.h"
#include "door/game/throw_input.h"
#include "door/session/key_input.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

void FillBarCell(Session& session, int column) {
  SendText(session, CursorTo(kCurveBarRow, column) + Rendition("0;37;40") + "\xB0");
  session.os.clock.Delay(session.bar_delay);
}

}  // namespace

Ending RunCurveBar(Session& session, ThrowChoice release, Throw& thrown, KeyWatch watch) {
  if (release == ThrowChoice::kStraightRoll) {
    for (int column = kFirstCurveStop; column <= kStraightStop; ++column) {
      FillBarCell(session, column);
    }
    thrown.curve_stop = kStraightStop;
    thrown.curve.reset();
    return Ending::kNone;
  }
  // Input is first looked at after the first cell, so a space typed ahead stops the bar there.
  int column = kFirstCurveStop;
  for (;; ++column) {
    FillBarCell(session, column);
    const KeyEvent event = PollKey(session, watch);
    // A non-key event ends the bar at once and leaves thrown unchanged.
    if (!event.IsKey()) return event.ending;
    if (event.key == " " || column == kLastCurveStop) break;
  }
  thrown.curve_stop = column;
  // Stopping on the straight stop yields no curve, since the table holds none for it.
  thrown.curve = CurveAt(column);
  return Ending::kNone;
}

}  // namespace zandrel
