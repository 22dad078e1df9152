#pragma once

#include <optional>
#include <string>
#include <vector>

#include "door/records/player_record.h"

namespace zandrel {

// One game to be counted in the month's standings.
struct RecordedGame {
  std::string name;
  std::string today;  // MM-DD-YYYY
  int day = 1;        // today's day of the month
  long score = 0;
  int games_this_month = 1;  // the caller's games this month, this one included
  // The caller's day flags with a make-up day marked, when the game makes up a day.
  std::optional<std::string> make_up_days;
};

struct Standings {
  std::vector<PlayerRecord> records;  // in file order
  PlayerRecord caller;                // the caller's record as written
};

// Counts the game in the caller's record, or in a new one, and places that record ahead of
// the first record whose total is not above its own; the other records keep their order.
// The caller's record is the first that bears the caller's name, whatever the visit
// believed when it began: another node may have added or dropped it since, and a change of
// month leaves the caller's fresh record in the file before any game is played.
// Nothing when the caller has no record and the month already holds kMaxPlayers players: new
// callers on several nodes can all pass the look-up of a month with one free place, and no
// player of the month is ever dropped to make room for another.
std::optional<Standings> AddGame(const std::vector<PlayerRecord>& records,
                                 const RecordedGame& game);

}  // namespace zandrel
