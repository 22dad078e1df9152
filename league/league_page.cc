/*
 * Lays out the league's page as a list of cells, each with a row, a column, colours and text, for
 * callers to draw over the door's high-score frame. The frame's labels are overwritten first. Then
 * come the champion's and the leader's values, a row for each of the first ten ranked players, and
 * a placeholder for each place left over. LineOf formats a player's figures the way the door's
 * standings do, and the plain bulletin uses it too.
 */
#include "league/league_page.h"

#include <algorithm>

#include "door/records/standings_text.h"
#include "door/session/terminal.h"

namespace zandrel::league {

namespace {

constexpr size_t kNameWidth = 21, kBoardWidth = 16, kLeaderNameWidth = 25, kChampionWidth = 20;

std::string Cut(const std::string& text, size_t width) { return text.substr(0, width); }

// The two-digit place 10 starts one column further left, so its last digit lines up with places 1
// to 9.
int PlaceColumn(size_t place) { return place >= 10 ? 1 : 2; }

void AddFrameLabels(std::vector<PageCell>& cells) {
  cells.push_back({3, 30, pc::kBlue, pc::kGrey, "  Zandrel League   "});
  cells.push_back({5, 9, pc::kWhite, pc::kGrey, "League Champion:    "});
  // The 67 spaces come before the other row-8 cells, so the frame's text on that row is cleared
  // before the labels are drawn over it.
  cells.push_back({8, 6, pc::kBlack, pc::kGrey, std::string(67, ' ')});
  cells.push_back({8, 7, pc::kBlack, pc::kGrey, "League Leader"});
  cells.push_back({8, 21, pc::kWhite, pc::kGrey, "\xFE"});
  cells.push_back({8, 30, pc::kBlack, pc::kGrey, "Points"});
  cells.push_back({8, 37, pc::kWhite, pc::kGrey, "\xFE"});
  cells.push_back({8, 39, pc::kBlack, pc::kGrey, "By:"});
  cells.push_back({10, 28, pc::kYellow, pc::kGrey, "    "});
  cells.push_back({11, 27, pc::kYellow, pc::kGrey, "Board"});
  cells.push_back({11, 32, pc::kWhite, pc::kGrey, "\xC4"});
}

void AddChampionAndLeader(std::vector<PageCell>& cells, const LeagueTable& table) {
  const bool crowned = table.champion.has_value();
  cells.push_back({5, 30, pc::kDarkGrey, pc::kGrey,
                   crowned ? Cut(table.champion->name, kChampionWidth) : "None yet"});
  cells.push_back({5, 57, pc::kDarkGrey, pc::kGrey,
                   crowned ? WithThousandsSeparator(std::to_string(table.champion->total)) : "0"});
  const bool led = !table.rows.empty();
  cells.push_back({8, 23, pc::kYellow, pc::kGrey,
                   led ? WithThousandsSeparator(std::to_string(table.rows[0].player.total)) : "0"});
  cells.push_back({8, 43, pc::kYellow, pc::kGrey,
                   led ? Cut(table.rows[0].player.name, kLeaderNameWidth) : "None yet"});
}

void AddRow(std::vector<PageCell>& cells, size_t place, const LeagueRow& row) {
  // Places 1 to 10 take rows 12 to 21.
  const int r = static_cast<int>(11 + place);
  const LeagueLine line = LineOf(row.player);
  cells.push_back(
      {r, PlaceColumn(place), pc::kLightRed, pc::kBlack,
       std::to_string(place) + Rendition("1;37") + " " + Cut(row.player.name, kNameWidth)});
  cells.push_back({r, 25, pc::kYellow, pc::kBlack, Cut(row.board_name, kBoardWidth)});
  cells.push_back({r, 42, pc::kLightGreen, pc::kBlack, line.high + "/"});
  cells.push_back({r, 46, pc::kGreen, pc::kBlack, line.average});
  cells.push_back({r, 56, pc::kLightMagenta, pc::kBlack, line.days + "/"});
  cells.push_back({r, 59, pc::kMagenta, pc::kBlack, line.games});
  cells.push_back({r, 68, pc::kWhite, pc::kBlack, line.total});
}

void AddPlaceholder(std::vector<PageCell>& cells, size_t place) {
  const int r = static_cast<int>(11 + place);
  cells.push_back(
      {r, PlaceColumn(place), pc::kDarkGrey, pc::kBlack, std::to_string(place) + " Zandrel"});
  for (int column : {45, 58, 68}) cells.push_back({r, column, pc::kDarkGrey, pc::kBlack, "0"});
}

}  // namespace

// For example, a high of 95 reads "095", 7 days read "07", and a total of 12345 gets its thousands
// separator.
LeagueLine LineOf(const PlayerLine& p) {
  return {ZeroPadded(std::to_string(p.high), 3), ZeroPadded(std::to_string(p.average), 3),
          ZeroPadded(std::to_string(p.days), 2), ZeroPadded(std::to_string(p.games), 2),
          WithThousandsSeparator(std::to_string(p.total))};
}

std::vector<PageCell> LeaguePageCells(const LeagueTable& table) {
  std::vector<PageCell> cells;
  AddFrameLabels(cells);
  AddChampionAndLeader(cells, table);
  // Cells are added in drawing order, and no ranked row past the tenth is ever drawn.
  const size_t listed = std::min(table.rows.size(), kLeaguePlacesListed);
  for (size_t place = 1; place <= listed; ++place) AddRow(cells, place, table.rows[place - 1]);
  for (size_t place = listed + 1; place <= kLeaguePlacesListed; ++place) {
    AddPlaceholder(cells, place);
  }
  return cells;
}

}  // namespace zandrel::league
