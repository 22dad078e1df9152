#include "league/league_table.h"

#include <algorithm>

namespace zandrel::league {

namespace {

// MM-DD-YYYY as YYYYMMDD, for ordering.
std::string Sortable(const std::string& date) {
  return date.size() == 10 ? date.substr(6, 4) + date.substr(0, 2) + date.substr(3, 2) : date;
}

std::string BoardName(const LeagueFile& league, const FtnAddress& board) {
  const Member* member = league.FindMember(board);
  return member ? member->board : FormatFtnAddress(board);
}

}  // namespace

LeagueTable RankLeague(const LeagueState& state) {
  LeagueTable table;
  table.month = state.NewestMonth();
  table.champion = state.champion;
  if (state.champion) table.champion_board = BoardName(state.league, state.champion->board);
  if (!table.month) return table;
  for (const Snapshot& snapshot : state.snapshots) {
    if (snapshot.month != *table.month) continue;
    const std::string name = BoardName(state.league, snapshot.board);
    for (const PlayerLine& player : snapshot.players) {
      table.rows.push_back({player, snapshot.board, name});
    }
  }
  // Snapshots are held in board order and players in each board's own order, so a stable
  // sort leaves those as the last tie-breakers.
  std::stable_sort(table.rows.begin(), table.rows.end(),
                   [](const LeagueRow& a, const LeagueRow& b) {
                     if (a.player.total != b.player.total) return a.player.total > b.player.total;
                     return Sortable(a.player.last_date) > Sortable(b.player.last_date);
                   });
  return table;
}

}  // namespace zandrel::league
