/*
 * Notes when the caller is gone, and writes the error-log block for a lost carrier or for a visit
 * that a signal ended.
 */
#include "door/session/hang_up.h"

#include <algorithm>
#include <csignal>
#include <string>

#include "door/session/error_log.h"
#include "door/session/session.h"
#include "platform/signals.h"

namespace zandrel {

bool NoteIfCallerGone(Session& session) {
  // The flag is never cleared here, so once set, every later call returns true without testing the
  // line again.
  if (HangupSeen() || (!session.local() && !session.os.line.CarrierDetected())) {
    session.caller_gone = true;
  }
  return session.caller_gone;
}

void LogCarrierLoss(Session& session) {
  AppendErrorLogBlock(
      session, "          carrier dropped!!           ",
      "           by " + session.caller.first_name + " " + session.caller.last_name);
}

namespace {
// The event line's text in the middle of its 38 characters, as the fixed event lines stand.
std::string EventLine(const std::string& text) {
  constexpr size_t kWidth = 38;
  // A 30-character text gets four spaces on each side; a 29-character text gets four on the left
  // and five on the right.
  const size_t left = text.size() < kWidth ? (kWidth - text.size()) / 2 : 0;
  std::string line = std::string(left, ' ') + text;
  // A text of 38 or more characters is kept whole and not cut.
  line.resize(std::max(kWidth, line.size()), ' ');
  return line;
}
}  // namespace

void LogEndBySignal(Session& session, int signal_number) {
  // A hang-up already seen counts as a lost carrier, even when the signal passed in is another
  // one.
  if (signal_number == SIGHUP || HangupSeen()) {
    LogCarrierLoss(session);
  } else {
    AppendErrorLogBlock(
        session, EventLine("host ended the visit: " + SignalName(signal_number)),
        "           caller: " + session.caller.first_name + " " + session.caller.last_name);
  }
}

}  // namespace zandrel
