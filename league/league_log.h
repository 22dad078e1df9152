#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "league/league_paths.h"

namespace zandrel::league {

// One line in league/league.log, with the time in UTC in front, and the same line on `err`
// for the sysop who runs the command. Nothing secret is ever passed here.
void LogLine(const LeaguePaths& paths, std::ostream& err, int64_t now, std::string_view line);

}  // namespace zandrel::league
