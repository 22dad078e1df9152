#pragma once

namespace zandrel {

// SIGTERM and SIGINT ask for an orderly end, SIGHUP says the line is gone; SIGPIPE is ignored
// so a closed output shows as a write error. The handlers only note the signal and wake any
// poll through a pipe.
void InstallSignalHandlers();
int SignalWakeFd();
bool TerminationRequested();
bool HangupSeen();
// Drains the wake pipe after a poll saw it.
void ClearSignalWake();

}  // namespace zandrel
