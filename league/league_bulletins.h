#pragma once

#include <string>

#include "league/league_paths.h"
#include "league/league_table.h"
#include "league/settings.h"

namespace zandrel::league {

// The league's two bulletins, LeagueRulk.ans and LeagueRulk.asc by default, in the style of
// the door's: the ANSI one is the high-score frame with the league's cells placed into it, the
// plain one the same values in code page 437 box characters with a board column. Both list
// the league's top ten of its month, its leader and last month's champion.
std::string AnsiLeagueBulletin(const LeagueTable& table);
std::string PlainLeagueBulletin(const LeagueTable& table, const std::string& league_name);

// Rewrites both bulletins whole at the settings' paths (relative ones from the node folder).
void WriteLeagueBulletins(const LeaguePaths& paths, const Settings& settings,
                          const LeagueState& state);

}  // namespace zandrel::league
