/*
 * Ends a call after a visit step returns an ending. It shows the matching notice while the caller
 * is still connected, logs a lost carrier or a stop by signal, and exits with code 0 for every
 * ending.
 */
#include "door/visit/end_call.h"

#include "door/session/hang_up.h"
#include "door/session/key_input.h"
#include "door/session/session_clock.h"
#include "door/visit/door.h"
#include "platform/program_exit.h"
#include "platform/signals.h"

namespace zandrel {

void EndCall(Door& door, Ending ending) {
  Session& session = door.session;
  // Notices are skipped for a caller already gone, since nothing can reach them.
  if (!session.caller_gone) {
    if (ending == Ending::kTimeUp) ShowTimeUp(session);
    if (ending == Ending::kInactive) ShowInactivityNotice(session);
  }
  // Checked again because the notice's own writes can find the carrier gone, and that loss is
  // logged in place of a signal stop.
  if (session.caller_gone) {
    LogCarrierLoss(session);
  } else if (ending == Ending::kStopRequested) {
    LogEndBySignal(session, EndingSignal());
  }
  EndProgram(0);
}

void EndCallUnlessGoingOn(Door& door, Ending ending) {
  if (ending != Ending::kNone) EndCall(door, ending);
}

void EndCallIfCallerGone(Door& door) {
  if (door.session.caller_gone) EndCall(door, Ending::kCallerGone);
}

}  // namespace zandrel
