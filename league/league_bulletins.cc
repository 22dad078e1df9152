/*
 * Builds the league's two bulletins from a ranked LeagueTable and writes them. The ANSI one sends
 * the high-score frame art and then each cell from LeaguePageCells, placed with cursor and colour
 * codes. The plain one is fixed-width text: nine header lines, ten place lines and a bottom line,
 * each 78 bytes. WriteLeagueBulletins ranks the state once and rewrites both files at the paths
 * the settings name.
 */
#include "league/league_bulletins.h"

#include <algorithm>

#include "door/records/bulletin_frame.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "league/league_page.h"
#include "platform/files.h"

namespace zandrel::league {

namespace {

// The title is cut to width - 2 so that the two spaces around it still fit; the rule fills the
// rest, with any odd character on the right. For width 76 and a 27-byte title, the text is 29
// bytes, left is 23 and right is 24.
std::string Centred(const std::string& title, size_t width) {
  const std::string text = " " + title.substr(0, width - 2) + " ";
  const size_t left = (width - text.size()) / 2;
  return Repeat(left, kBoxHorizontal) + text + Repeat(width - left - text.size(), kBoxHorizontal);
}

std::vector<std::string> PlainHeader(const LeagueTable& table, const std::string& league_name) {
  const std::string v(1, kBoxVertical);
  const bool crowned = table.champion.has_value();
  const std::string champion = crowned ? table.champion->name : "None yet";
  // The champion's total goes through LineOf in a throwaway PlayerLine, so it gets the same
  // thousands separator as the standings' totals.
  const std::string points =
      crowned ? LineOf({"", "", table.champion->total, 0, 0, 0, 0}).total : "0";
  const bool led = !table.rows.empty();
  const std::string leader = led ? table.rows[0].player.name : "None yet";
  const std::string leader_total = led ? LineOf(table.rows[0].player).total : "0";
  // Every line is 78 bytes, with a border character on each side and 76 bytes between them; the
  // plain bulletin's test checks this.
  return {
      kBoxTopLeft + Centred("Zandrel League: " + league_name, 76) + kBoxTopRight,
      v + "     " + kBoxTopLeft + Repeat(63, kBoxHorizontal) + kBoxTopRight + "      " + v,
      v + "     " + v + " League Champion:     " + PadTo(champion, 21) +
          "With: " + PadTo(points, 7) + "Points " + v + "      " + v,
      v + "     " + kBoxBottomLeft + Repeat(63, kBoxHorizontal) + kBoxBottomRight + "      " + v,
      v + "   " + kBoxTopLeft + Repeat(68, kBoxHorizontal) + kBoxTopRight + "   " + v,
      v + "   " + v + "  League Leader " + kBoxSquare + " " + PadTo(leader_total, 6) + " Points " +
          kBoxSquare + " By: " + PadTo(leader, 30) + v + "   " + v,
      v + "   " + kBoxBottomLeft + Repeat(26, kBoxHorizontal) + " Top 10 Bowlers " +
          Repeat(26, kBoxHorizontal) + kBoxBottomRight + "   " + v,
      v + "      Name              Board             High Game/Average       Total     " + v,
      v + " " + Repeat(74, kBoxUpperHalf) + " " + v,
  };
}

std::filesystem::path BulletinPath(const LeaguePaths& paths, const std::string& configured) {
  const std::filesystem::path path(configured);
  // An absolute path is used as given; a relative one is looked up under the node folder with
  // ResolveNoCase.
  return path.is_absolute() ? path : ResolveNoCase(paths.node, configured);
}

}  // namespace

std::string AnsiLeagueBulletin(const LeagueTable& table) {
  std::string text;
  for (const std::string& piece : HighScoreFrameArt()) text += piece + kBulletinLineEnd;
  for (const PageCell& cell : LeaguePageCells(table)) {
    text += ColorAt(cell.foreground, cell.background, cell.row, cell.column) + cell.text;
  }
  // Resets the colour and leaves the cursor on row 22, just below row 21, where the tenth place is
  // drawn.
  text += Rendition("0;37") + CursorTo(22, 1);
  return text;
}

std::string PlainLeagueBulletin(const LeagueTable& table, const std::string& league_name) {
  std::string text;
  for (const std::string& line : PlainHeader(table, league_name)) text += line + kBulletinLineEnd;
  // No more than kLeaguePlacesListed rows are written, so twelve ranked players give ten lines;
  // the second loop fills any shortfall with placeholder lines, so there are always ten place
  // lines.
  const size_t listed = std::min(table.rows.size(), kLeaguePlacesListed);
  for (size_t place = 1; place <= listed; ++place) {
    const LeagueRow& row = table.rows[place - 1];
    const LeagueLine line = LineOf(row.player);
    // The board name is cut to 21 bytes and padded to 22, so at least one space always follows it.
    text += PlainPlace(place) + " " + PadTo(row.player.name, 22) +
            PadTo(row.board_name.substr(0, 21), 22) + line.high + "/" + line.average +
            Repeat(12, ' ') + PadTo(line.total, 10) + kBoxVertical + kBulletinLineEnd;
  }
  for (size_t place = listed + 1; place <= kLeaguePlacesListed; ++place) {
    text += PlainPlace(place) + " Zandrel                                     000/000" +
            "            0         " + kBoxVertical + kBulletinLineEnd;
  }
  text += PlainBottomLine();
  return text;
}

void WriteLeagueBulletins(const LeaguePaths& paths, const Settings& settings,
                          const LeagueState& state) {
  const LeagueTable table = RankLeague(state);
  ReplaceFile(BulletinPath(paths, settings.Get(kAnsiBulletinSetting)), AnsiLeagueBulletin(table));
  ReplaceFile(BulletinPath(paths, settings.Get(kAsciiBulletinSetting)),
              PlainLeagueBulletin(table, state.league.name));
}

}  // namespace zandrel::league
