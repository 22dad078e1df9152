#pragma once

#include <string>

namespace zandrel {

// What the door knows of the caller's standing during one visit.
struct RecordsState {
  bool known_player = false;
  bool played_today = false;
  int games_this_month = 0;
  std::string high_game_text = "000";
  std::string average_text = "000";
  std::string days_text;
  bool make_up_mode = false;
  int make_up_count = 0;
};

}  // namespace zandrel
