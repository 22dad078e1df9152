#pragma once

#include <string>
#include <vector>

#include "league/league_table.h"

namespace zandrel::league {

// The league's top ten written over the door's high-score frame: the title, the champion's
// and the leader's boxes relabelled, "Board" where the frame says "Last Played", and ten rows
// placed and colored as the door's own standings are, the board's name in the date's column.
// The door's league page and the ANSI bulletin both draw these cells.
struct PageCell {
  int row;
  int column;
  int foreground;  // PC colors
  int background;
  std::string text;
};
std::vector<PageCell> LeaguePageCells(const LeagueTable& table);

inline constexpr size_t kLeaguePlacesListed = 10;

// The league's figures as the door's standings show them: three-digit high and average,
// two-digit days and games, the total with its thousands separator.
struct LeagueLine {
  std::string high;
  std::string average;
  std::string days;
  std::string games;
  std::string total;
};
LeagueLine LineOf(const PlayerLine& player);

}  // namespace zandrel::league
