#include "door/records/high_scores.h"

#include <string>
#include <vector>

#include "door/records/high_score_pages.h"
#include "door/records/standings_files.h"
#include "door/records/standings_text.h"
#include "door/records/winners.h"
#include "door/session/door.h"
#include "door/session/key_input.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kBlack = 0, kGrey = 7;
constexpr int kFirstRow = 12, kLastErasedRow = 22;

struct Cell {
  int column;
  int colour;
  std::string text;
};

int PlaceColumn(size_t place) { return place >= 10 ? 1 : 2; }

std::vector<Cell> PlayerCells(size_t place, const PlayerRecord& record) {
  const StandingsLine line = LineOf(record);
  return {
      {PlaceColumn(place), 12, std::to_string(place) + std::string(kCsi) + "1;37m " + line.name},
      {25, 14, line.date},
      {42, 10, line.high + "/"},
      {46, 2, line.average},
      {56, 13, line.days + "/"},
      {59, 5, line.games},
      {68, 15, line.total},
  };
}

std::vector<Cell> PlaceholderCells(size_t place) {
  constexpr int kDarkGrey = 8;
  return {
      {PlaceColumn(place), kDarkGrey, std::to_string(place) + " Zandrel"},
      {25, kDarkGrey, "00-00-0000"},
      {45, kDarkGrey, "0"},
      {58, kDarkGrey, "0"},
      {68, kDarkGrey, "0"},
  };
}

void WriteCells(Door& door, int row, const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) {
    SetColorAt(door, cell.colour, kBlack, row, cell.column);
    SendText(door, cell.text);
  }
}

void ShowHighestGame(Door& door, const std::vector<PlayerRecord>& slots) {
  const HighestGame highest = MonthsHighestGame(slots);
  SetColorAt(door, 14, kGrey, 8, 36);
  SendText(door, highest.high);
  SetColorAt(door, 14, kGrey, 8, 53);
  SendText(door, highest.name);
}

void ShowLastMonthsWinner(Door& door) {
  const WinnerRecord winner = ReadWinner(door);
  SetColorAt(door, 8, kGrey, 5, 30);
  SendText(door, winner.name);
  SetColorAt(door, 8, kGrey, 5, 57);
  SendText(door, winner.points);
}

void WaitForEnter(Door& door) {
  const std::string csi(kCsi);
  SetColorAt(door, 9, kBlack, 23, 26);
  SendText(door, "Press " + csi + "1;37m[" + csi + "1;34mEnter" + csi + "1;37m]" + csi +
                     "1;34m to Continue:");
  GetKeyOneOf(door, "\r");
}

void EraseList(Door& door) {
  for (int row = kLastErasedRow; row >= kFirstRow; --row) {
    SendText(door, std::string(kCsi) + std::to_string(row) + ";1H" + std::string(kCsi) + "K");
  }
}

}  // namespace

void ShowStandingsPages(Door& door) {
  std::vector<PlayerRecord> slots = ReadPlayerFile(StandingsPath(door, kPlayerFileName));
  if (slots.size() > kMaxPlayers) slots.resize(kMaxPlayers);
  const size_t count = slots.size();
  size_t place = 1;
  for (size_t page = 1;; ++page) {
    int row = kFirstRow;
    for (; place <= count && place <= page * kPlacesListed; ++place) {
      WriteCells(door, row++, PlayerCells(place, slots[place - 1]));
    }
    if (page == 1) {
      for (size_t empty = count + 1; empty <= kPlacesListed; ++empty) {
        WriteCells(door, row++, PlaceholderCells(empty));
      }
    }
    ShowHighestGame(door, slots);
    ShowLastMonthsWinner(door);
    WaitForEnter(door);
    if (place > count) return;
    EraseList(door);
  }
}

void ShowHighScores(Door& door) {
  SendArt(door, HighScoreFrameArt());
  ShowStandingsPages(door);
}

}  // namespace zandrel
