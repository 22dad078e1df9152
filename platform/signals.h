#pragma once

#include <string>

namespace zandrel {

// Every signal that would end the program is caught, so that it ends in order: the caller's
// terminal and the sysop's console put back and the end logged. SIGHUP says the line is gone;
// the others ask for an end (see signals.cc for the list). SIGPIPE and SIGXFSZ are ignored, so
// that a closed output or a file grown past its limit shows as a failed write. The handlers
// only note the signal and wake any poll through a pipe.
void InstallSignalHandlers();
int SignalWakeFd();
bool TerminationRequested();
bool HangupSeen();
// Drains the wake pipe after a poll saw it.
void ClearSignalWake();

// The signal that asked the program to end (the first of them), else SIGHUP after a hang-up,
// else 0: for the visit to log how it ended.
int EndingSignal();

// "SIGTERM", "SIGRTMIN+3": the name a sysop finds in signal(7).
std::string SignalName(int signal_number);

}  // namespace zandrel
