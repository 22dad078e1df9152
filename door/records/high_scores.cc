/*
 * Draws the monthly standings into a high-score frame already on screen. ShowStandingsPages reads
 * the player file once and caps it at kMaxPlayers. For each page it writes up to kPlacesListed
 * rows of cells from row 12, then this month's highest game and last month's winner, then waits
 * for Enter through WaitForEnterOnPage. Between pages, EraseStandingsList clears the list rows. An
 * ending from the winner read or the key wait stops the pages at once and is passed up.
 */
#include "door/records/high_scores.h"

#include <string>
#include <vector>

#include "door/records/high_score_pages.h"
#include "door/records/standings_files.h"
#include "door/records/standings_text.h"
#include "door/records/winners.h"
#include "door/session/key_input.h"
#include "door/session/message_box.h"
#include "door/session/screen_set.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kFirstRow = 12, kLastErasedRow = 22;

struct Cell {
  int column;
  int color;
  std::string text;
};

// Places 10 and up start one column left so the last digit stays in column 2: place 9 at column 2,
// place 10 at columns 1 and 2.
int PlaceColumn(size_t place) { return place >= 10 ? 1 : 2; }

std::vector<Cell> PlayerCells(size_t place, const PlayerRecord& record) {
  const StandingsLine line = LineOf(record);
  // The high and days texts carry their own slash, so with the next cells at 46 and 59 a row reads
  // as, for example, 087/007 and 03/05.
  return {
      {PlaceColumn(place), 12, std::to_string(place) + Rendition("1;37") + " " + line.name},
      {25, 14, line.date},
      {42, 10, line.high + "/"},
      {46, 2, line.average},
      {56, 13, line.days + "/"},
      {59, 5, line.games},
      {68, 15, line.total},
  };
}

std::vector<Cell> PlaceholderCells(size_t place) {
  return {
      {PlaceColumn(place), pc::kDarkGrey, std::to_string(place) + " Zandrel"},
      {25, pc::kDarkGrey, "00-00-0000"},
      {45, pc::kDarkGrey, "0"},
      {58, pc::kDarkGrey, "0"},
      {68, pc::kDarkGrey, "0"},
  };
}

void WriteCells(Session& session, int row, const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) {
    SendAt(session, cell.color, pc::kBlack, row, cell.column, cell.text);
  }
}

void ShowHighestGame(Session& session, const std::vector<PlayerRecord>& slots) {
  const HighestGame highest = MonthsHighestGame(slots);
  ShowMessage(session, {{8, 36, pc::kYellow, highest.high}, {8, 53, pc::kYellow, highest.name}});
}

Ending ShowLastMonthsWinner(Session& session) {
  const WinnerRead read = ReadWinner(session);
  if (read.ending != Ending::kNone) return read.ending;
  SendAt(session, 8, pc::kGrey, 5, 30, read.winner.name);
  SendAt(session, 8, pc::kGrey, 5, 57, read.winner.points);
  return Ending::kNone;
}

}  // namespace

Ending WaitForEnterOnPage(Session& session) {
  const std::string white = Rendition("1;37"), blue = Rendition("1;34");
  SendAt(session, pc::kLightBlue, pc::kBlack, 23, 26,
         "Press " + white + "[" + blue + "Enter" + white + "]" + blue + " to Continue:");
  return GetKeyOneOf(session, "\r").ending;
}

void EraseStandingsList(Session& session) {
  for (int row = kLastErasedRow; row >= kFirstRow; --row) {
    SendText(session, CursorTo(row, 1) + std::string(kCsi) + "K");
  }
}

Ending ShowStandingsPages(Session& session) {
  std::vector<PlayerRecord> slots = ReadPlayerFile(StandingsPath(session, kPlayerFileName));
  if (slots.size() > kMaxPlayers) slots.resize(kMaxPlayers);
  const size_t count = slots.size();
  size_t place = 1;
  for (size_t page = 1;; ++page) {
    int row = kFirstRow;
    // place keeps counting across pages; with 11 players page 1 writes places 1 to 10 and page 2
    // writes only place 11.
    for (; place <= count && place <= page * kPlacesListed; ++place) {
      WriteCells(session, row++, PlayerCells(place, slots[place - 1]));
    }
    if (page == 1) {
      // Only the first page pads with dark grey placeholders up to kPlacesListed; with 3 players,
      // places 4 to 10 are filled this way.
      for (size_t empty = count + 1; empty <= kPlacesListed; ++empty) {
        WriteCells(session, row++, PlaceholderCells(empty));
      }
    }
    ShowHighestGame(session, slots);
    if (const Ending ending = ShowLastMonthsWinner(session); ending != Ending::kNone) {
      return ending;
    }
    if (const Ending ending = WaitForEnterOnPage(session); ending != Ending::kNone) return ending;
    // The check comes after the wait, so the last page also waits for Enter before the pages end.
    if (place > count) return Ending::kNone;
    EraseStandingsList(session);
  }
}

Ending ShowHighScores(Session& session) {
  SendArt(session, HighScoreFrameArt());
  return ShowStandingsPages(session);
}

}  // namespace zandrel
