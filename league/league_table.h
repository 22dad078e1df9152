#pragma once

#include <optional>
#include <string>
#include <vector>

#include "league/league_state.h"

namespace zandrel::league {

// One place in the league table.
struct LeagueRow {
  PlayerLine player;
  FtnAddress board;
  std::string board_name;
};

// The league's month: the newest month held, every member's snapshot of it, all players
// ranked by total pins. Ties are ranked as the door ranks them, the one who reached the total
// last first (by the date of the last game), then by board address and the board's own order,
// so every board that holds the same snapshots shows the same table.
struct LeagueTable {
  std::optional<LeagueMonth> month;
  std::vector<LeagueRow> rows;
  std::optional<Champion> champion;  // last month's, once a month is closed
  std::string champion_board;        // the champion's board name
};
LeagueTable RankLeague(const LeagueState& state);

}  // namespace zandrel::league
