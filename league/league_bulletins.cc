#include "league/league_bulletins.h"

#include <algorithm>

#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "league/league_page.h"
#include "platform/files.h"

namespace zandrel::league {

namespace {

constexpr char kCrLf[] = "\r\n";

// Code page 437 box characters.
constexpr char kHorizontal = '\xC4', kVertical = '\xB3', kTopLeft = '\xDA', kTopRight = '\xBF',
               kBottomLeft = '\xC0', kBottomRight = '\xD9', kSquare = '\xFE', kUpperHalf = '\xDF';

std::string Repeat(size_t count, char c) { return std::string(count, c); }

std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string Centred(const std::string& title, size_t width) {
  const std::string text = " " + title.substr(0, width - 2) + " ";
  const size_t left = (width - text.size()) / 2;
  return Repeat(left, kHorizontal) + text + Repeat(width - left - text.size(), kHorizontal);
}

std::string PlainPlace(size_t place) {
  return place < 10 ? std::string{kVertical, ' '} + std::to_string(place)
                    : std::string{kVertical} + std::to_string(place);
}

std::vector<std::string> PlainHeader(const LeagueTable& table, const std::string& league_name) {
  const std::string v(1, kVertical);
  const bool crowned = table.champion.has_value();
  const std::string champion = crowned ? table.champion->name : "None yet";
  const std::string points =
      crowned ? LineOf({"", "", table.champion->total, 0, 0, 0, 0}).total : "0";
  const bool led = !table.rows.empty();
  const std::string leader = led ? table.rows[0].player.name : "None yet";
  const std::string leader_total = led ? LineOf(table.rows[0].player).total : "0";
  return {
      kTopLeft + Centred("Zandrel League: " + league_name, 76) + kTopRight,
      v + "     " + kTopLeft + Repeat(63, kHorizontal) + kTopRight + "      " + v,
      v + "     " + v + " League Champion:     " + PadTo(champion, 21) +
          "With: " + PadTo(points, 7) + "Points " + v + "      " + v,
      v + "     " + kBottomLeft + Repeat(63, kHorizontal) + kBottomRight + "      " + v,
      v + "   " + kTopLeft + Repeat(68, kHorizontal) + kTopRight + "   " + v,
      v + "   " + v + "  League Leader " + kSquare + " " + PadTo(leader_total, 6) + " Points " +
          kSquare + " By: " + PadTo(leader, 30) + v + "   " + v,
      v + "   " + kBottomLeft + Repeat(26, kHorizontal) + " Top 10 Bowlers " +
          Repeat(26, kHorizontal) + kBottomRight + "   " + v,
      v + "      Name              Board             High Game/Average       Total     " + v,
      v + " " + Repeat(74, kUpperHalf) + " " + v,
  };
}

std::filesystem::path BulletinPath(const LeaguePaths& paths, const std::string& configured) {
  const std::filesystem::path path(configured);
  return path.is_absolute() ? path : ResolveNoCase(paths.node, configured);
}

}  // namespace

std::string AnsiLeagueBulletin(const LeagueTable& table) {
  std::string text;
  for (const std::string& piece : HighScoreFrameArt()) text += piece + kCrLf;
  for (const PageCell& cell : LeaguePageCells(table)) {
    text += ColorAt(cell.foreground, cell.background, cell.row, cell.column) + cell.text;
  }
  text += Rendition("0;37") + CursorTo(22, 1);
  return text;
}

std::string PlainLeagueBulletin(const LeagueTable& table, const std::string& league_name) {
  std::string text;
  for (const std::string& line : PlainHeader(table, league_name)) text += line + kCrLf;
  const size_t listed = std::min(table.rows.size(), kLeaguePlacesListed);
  for (size_t place = 1; place <= listed; ++place) {
    const LeagueRow& row = table.rows[place - 1];
    const LeagueLine line = LineOf(row.player);
    text += PlainPlace(place) + " " + PadTo(row.player.name, 22) +
            PadTo(row.board_name.substr(0, 21), 22) + line.high + "/" + line.average +
            Repeat(12, ' ') + PadTo(line.total, 10) + kVertical + kCrLf;
  }
  for (size_t place = listed + 1; place <= kLeaguePlacesListed; ++place) {
    text += PlainPlace(place) + " Zandrel                                     000/000" +
            "            0         " + kVertical + kCrLf;
  }
  text += kBottomLeft + Repeat(76, kHorizontal) + kBottomRight + kCrLf;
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
