#pragma once

#include <initializer_list>
#include <string>

namespace zandrel {

struct Session;

// A fatal start-up message: the local screen cleared, the start-up alarm, the lines in white
// on the sysop's screen only (the caller's line is not open yet), then the end (exit code 0).
[[noreturn]] void FailStartup(Session& session, std::initializer_list<std::string> lines);

// 1800 Hz then 1400 Hz, 75 ms each.
void StartupAlarm(Session& session);

}  // namespace zandrel
