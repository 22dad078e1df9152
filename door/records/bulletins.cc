/*
 * Renders the month's standings as two bulletins. The ANSI one writes values at cursor positions
 * over the high-score frame art; the plain one is drawn with box characters. Both list records in
 * file order, up to kPlacesListed of them, take each row's formatted fields from LineOf, and fill
 * the places left over with placeholder rows. WriteBulletins resolves both configured paths before
 * reading anything, then reads the player file and last month's winner, and replaces each bulletin
 * file whole.
 */
#include "door/records/bulletins.h"

#include <algorithm>

#include "door/records/bulletin_frame.h"
#include "door/records/standings_files.h"
#include "door/records/standings_text.h"
#include "door/session/screen_set.h"
#include "door/session/session.h"
#include "door/session/terminal.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

// A file longer than kPlacesListed is cut; the twelve-player test expects ten rows.
size_t Listed(const std::vector<PlayerRecord>& records) {
  return std::min(records.size(), kPlacesListed);
}

// One positioned value: the color, the cursor move, the text.
std::string At(std::string_view color, size_t row, int column, std::string_view text) {
  return Rendition(color) + CursorTo(static_cast<int>(row), column) + std::string(text);
}

// Places 1 to 9 go at column 2 and two-digit places at column 1, so numbers end in column 2. The
// other columns match the frame art: name 4, date 25, high 42, average 46, days 56, games 59,
// total 68.
std::string AnsiPlayerRow(size_t place, size_t row, const StandingsLine& line) {
  std::string text = place < 10 ? At("0;1;31", row, 2, std::to_string(place))
                                : At("1;31", row, 1, std::to_string(place));
  text += At("1;37", row, 4, line.name);
  text += At("1;33", row, 25, line.date);
  text += At("1;32", row, 42, line.high + "/");
  text += At("0;32", row, 46, line.average);
  text += At("1;35", row, 56, line.days + "/");
  text += At("0;35", row, 59, line.games);
  text += At("1;37", row, 68, line.total);
  return text + kBulletinLineEnd;
}

// Placeholder rows are dark grey and carry no place number, unlike the plain bulletin's.
std::string AnsiPlaceholderRow(size_t row) {
  constexpr char kDarkGrey[] = "1;30";
  return At(kDarkGrey, row, 4, "Zandrel") + At(kDarkGrey, row, 25, "00-00-0000") +
         At(kDarkGrey, row, 42, "000/000") + At(kDarkGrey, row, 56, "00/00") +
         At(kDarkGrey, row, 68, "0") + kBulletinLineEnd;
}

// With values that fit their padding, each line is 78 characters, the width of PlainBottomLine.
// PadTo never cuts, so a longer winner name or point count widens its line.
std::vector<std::string> PlainHeader(const WinnerRecord& winner, const HighestGame& highest) {
  const std::string v(1, kBoxVertical);
  return {
      kBoxTopLeft + Repeat(27, kBoxHorizontal) + " Zandrel High Scores " +
          Repeat(28, kBoxHorizontal) + kBoxTopRight,
      v + "     " + kBoxTopLeft + Repeat(63, kBoxHorizontal) + kBoxTopRight + "      " + v,
      v + "     " + v + " Last Month`s Winner: " + PadTo(winner.name, 21) +
          "With: " + PadTo(winner.points, 7) + "Points " + v + "      " + v,
      v + "     " + kBoxBottomLeft + Repeat(63, kBoxHorizontal) + kBoxBottomRight + "      " + v,
      v + "   " + kBoxTopLeft + Repeat(68, kBoxHorizontal) + kBoxTopRight + "   " + v,
      v + "   " + v + "  This Month`s Highest Game " + kBoxSquare + " " + highest.high + " " +
          "Points " + kBoxSquare + " By: " + PadTo(highest.name, 21) + v + "   " + v,
      v + "   " + kBoxBottomLeft + Repeat(26, kBoxHorizontal) + " Top 10 Bowlers " +
          Repeat(27, kBoxHorizontal) + kBoxBottomRight + "   " + v,
      v + "      Name              Last Played       High Game/Average       Total     " + v,
      v + " " + Repeat(74, kBoxUpperHalf) + " " + v,
  };
}

// An empty path is reported against the node's configuration file, for example "zandrel1.cfg:
// names no plain-text bulletin file". Any other path is resolved by ResolveNoCase from the door's
// directory.
std::filesystem::path BulletinPath(const Session& session, const std::string& configured,
                                   const char* which) {
  if (configured.empty()) {
    throw FileError(NodeConfigFileName(session.node_text),
                    (std::string("names no ") + which + " bulletin file").c_str());
  }
  return ResolveNoCase(session.os.directory, configured);
}

}  // namespace

// Rows start at screen row 12 (11 + place), so place 10 lands on row 21. The highest game goes on
// row 8 and the winner on row 5. Last, the colour is reset and the cursor is left at row 22,
// column 1, below the table.
std::string AnsiBulletin(const ScreenArt& frame, const std::vector<PlayerRecord>& records,
                         const WinnerRecord& winner) {
  std::string text;
  for (const std::string& piece : frame) text += piece + kBulletinLineEnd;
  const size_t listed = Listed(records);
  for (size_t place = 1; place <= listed; ++place) {
    text += AnsiPlayerRow(place, 11 + place, LineOf(records[place - 1]));
  }
  for (size_t place = listed + 1; place <= kPlacesListed; ++place) {
    text += AnsiPlaceholderRow(11 + place);
  }
  // The tests expect the listed players' best game with ties going to the earlier record: 250 by
  // PLAYER 2, not an unlisted 299.
  const HighestGame highest = MonthsHighestGame(records);
  text += At("0;1;33;47", 8, 36, highest.high) + At("0;1;33;47", 8, 53, highest.name);
  text += At("0;1;30;47", 5, 30, winner.name) + At("0;1;30;47", 5, 57, winner.points);
  text += Rendition("0;37") + CursorTo(22, 1);
  return text;
}

std::string PlainBulletin(const std::vector<PlayerRecord>& records, const WinnerRecord& winner) {
  std::string text;
  for (const std::string& line : PlainHeader(winner, MonthsHighestGame(records))) {
    text += line + kBulletinLineEnd;
  }
  const size_t listed = Listed(records);
  for (size_t place = 1; place <= listed; ++place) {
    const StandingsLine line = LineOf(records[place - 1]);
    // Name padded to 22, then the date, 12 spaces, high/average, 12 spaces, the total padded to
    // 10, and the closing bar. The days and games columns of the ANSI bulletin are not in this
    // one.
    text += PlainPlace(place) + " " + PadTo(line.name, 22) + line.date + Repeat(12, ' ') +
            line.high + "/" + line.average + Repeat(12, ' ') + PadTo(line.total, 10) +
            kBoxVertical + kBulletinLineEnd;
  }
  for (size_t place = listed + 1; place <= kPlacesListed; ++place) {
    // A placeholder keeps its place number and the same column widths as a real row.
    text += PlainPlace(place) + " Zandrel               00-00-0000            000/000" +
            "            0         " + kBoxVertical + kBulletinLineEnd;
  }
  text += PlainBottomLine();
  return text;
}

// Both paths are checked first, so a configuration fault throws FileError before the standings are
// read. The ANSI file is replaced before the plain one, so a failure on the plain path leaves the
// new ANSI file in place.
Ending WriteBulletins(Session& session) {
  const std::filesystem::path ansi_path =
      BulletinPath(session, session.node.ansi_bulletin_path, "ANSI");
  const std::filesystem::path plain_path =
      BulletinPath(session, session.node.ascii_bulletin_path, "plain-text");
  const std::vector<PlayerRecord> records = ReadPlayerFile(StandingsPath(session, kPlayerFileName));
  const WinnerRead winner = ReadWinner(session);
  // If the winner read gives up, both bulletins on disk stay as they were.
  if (winner.ending != Ending::kNone) return winner.ending;
  ReplaceFile(ansi_path, AnsiBulletin(HighScoreFrameArt(), records, winner.winner));
  ReplaceFile(plain_path, PlainBulletin(records, winner.winner));
  return Ending::kNone;
}

}  // namespace zandrel
