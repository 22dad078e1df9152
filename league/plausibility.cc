#include "league/plausibility.h"

#include <set>
#include <string>

namespace zandrel::league {

namespace {

constexpr int kMostPinsInAGame = 300;

struct PlayerRule {
  std::string_view text;
  bool (*holds)(const PlayerLine& player, LeagueMonth month);
};

// The field ranges (a game of at most 300 pins, at most 99 games) are the grammar's; these
// are what the fields must say of each other and of the month.
constexpr PlayerRule kPlayerRules[] = {
    {"a total of more than 300 pins a game",
     [](const PlayerLine& p, LeagueMonth) { return p.total <= long{kMostPinsInAGame} * p.games; }},
    {"a high game above the total",
     [](const PlayerLine& p, LeagueMonth) { return p.high <= p.total; }},
    {"an average above the high game",
     [](const PlayerLine& p, LeagueMonth) { return p.average <= p.high; }},
    {"more days played than the month has",
     [](const PlayerLine& p, LeagueMonth m) { return p.days <= DaysIn(m); }},
    {"more days played than games",
     [](const PlayerLine& p, LeagueMonth) { return p.days <= p.games; }},
    {"a last game outside the packet's month",
     [](const PlayerLine& p, LeagueMonth m) {
       // MM-DD-YYYY, already checked to be a real date.
       return p.last_date.substr(6, 4) + "-" + p.last_date.substr(0, 2) == FormatMonth(m);
     }},
};

}  // namespace

std::optional<std::string_view> BrokenRule(const Packet& packet) {
  std::set<std::string> names;
  for (const PlayerLine& player : packet.players) {
    for (const PlayerRule& rule : kPlayerRules) {
      if (!rule.holds(player, packet.month)) return rule.text;
    }
    if (!names.insert(player.name).second) return "two entries for one name";
  }
  return std::nullopt;
}

}  // namespace zandrel::league
