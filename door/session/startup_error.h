#pragma once

#include <initializer_list>
#include <string>

namespace zandrel {

struct Session;

// A start-up problem that keeps the door from starting: the local screen cleared, the start-up
// alarm, the lines in white on the sysop's screen only (the caller's line is not open yet).
// Returns the lines as one message, for the host's log when nobody watches that screen; the
// visit ends the program with it (exit code 0).
std::string ShowStartupProblem(Session& session, std::initializer_list<std::string> lines);

// 1800 Hz then 1400 Hz, 75 ms each.
void StartupAlarm(Session& session);

}  // namespace zandrel
