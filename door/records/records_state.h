#pragma once

#include <string>

namespace zandrel {

// What the door knows of the caller's standing during one visit.
struct RecordsState {
  // The caller has a record in the player file.
  bool known_player = false;
  // The caller's record has today marked played: the visit goes to the make-up days.
  bool played_today = false;
  // The caller's high game and average as the file gives them; "000" without a record.
  std::string high_game_text = "000";
  std::string average_text = "000";
  // GamesPlayed at the look-up, plus one for every game started in the visit.
  int games_this_month = 0;
  // The caller's day flags as last read or written ("X" played, "O" not, day d at d - 1);
  // the make-up days mark a chosen day here and the next game writes them back.
  std::string days_text;
  // A make-up day was chosen: recorded games take over the days text.
  bool make_up_mode = false;
  int make_up_count = 0;
};

}  // namespace zandrel
