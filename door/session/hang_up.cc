#include "door/session/hang_up.h"

#include "door/session/error_log.h"
#include "door/session/session.h"
#include "platform/signals.h"

namespace zandrel {

bool NoteIfCallerGone(Session& session) {
  if (HangupSeen() || (!session.local() && !session.os.serial.CarrierDetected())) {
    session.caller_gone = true;
  }
  return session.caller_gone;
}

void LogCarrierLoss(Session& session) {
  AppendErrorLogBlock(
      session, "          carrier dropped!!           ",
      "           by " + session.caller.first_name + " " + session.caller.last_name);
}

}  // namespace zandrel
