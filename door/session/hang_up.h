#pragma once

namespace zandrel {

struct Session;

// True when the caller is gone: noted before, or found now (the line's carrier dropped, or the
// door got SIGHUP, which ends a local visit the same way). Once noted, nothing more is sent to
// either screen and the next key wait reports the caller gone.
bool NoteIfCallerGone(Session& session);

// Records the lost call in the error log, without a word on the screen.
void LogCarrierLoss(Session& session);

// The one block for a visit that a signal ended: a hang-up (SIGHUP, also when the host sent
// SIGTERM right after it) is a lost carrier; any other signal says the host ended the visit.
void LogEndBySignal(Session& session, int signal_number);

}  // namespace zandrel
