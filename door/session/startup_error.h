#pragma once

#include <initializer_list>
#include <string>

namespace zandrel {

struct Door;

// A fatal start-up message: the local screen cleared, the start-up alarm, the lines in white
// on the sysop's screen only (the caller's line is not open yet), then the end with exit code
// 2, so that a host that logs exit codes sees a failed start, not a visit.
inline constexpr int kStartupFailureExitCode = 2;
[[noreturn]] void FailStartup(Door& door, std::initializer_list<std::string> lines);

// 1800 Hz then 1400 Hz, 75 ms each.
void StartupAlarm(Door& door);

}  // namespace zandrel
