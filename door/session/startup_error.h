#pragma once

#include <initializer_list>
#include <string>

namespace zandrel {

struct Session;

// A start-up problem that keeps the door from starting: the local screen cleared, the start-up
// alarm, the lines in white on the sysop's screen only (the caller's line is not open yet).
// Returns the lines as one message, for the host's log on standard error; the visit ends the
// program with it and exit code 2, so that a host that logs exit codes sees a failed start,
// not a visit.
inline constexpr int kStartupFailureExitCode = 2;
std::string ShowStartupProblem(Session& session, std::initializer_list<std::string> lines);

// 1800 Hz then 1400 Hz, 75 ms each.
void StartupAlarm(Session& session);

}  // namespace zandrel
