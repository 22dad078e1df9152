#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zandrel {

// The door session's own variables: keys, clock, warnings, pacing.
struct SessionState {
  std::string node_text = "1";
  std::string drop_file_argument;  // --dropfile: read instead of the configured drop file
  bool local_argument = false;     // --local: a local visit, whatever the drop file says

  // Keys.
  uint8_t ext_key = 0;  // scan code of the last local extended key
  int inactivity_count = 0;
  bool practice_mode = false;

  // Session clock.
  long session_end = 0;  // minute at which the caller's time is over (see SessionClock)
  long session_start_day = 0;
  std::optional<long> minutes_left;  // none before the first tick
  bool warned_three = false;
  bool warned_two = false;
  bool warned_one = false;
  bool game_screen_active = false;
  int anim_delay = 0;
  int bar_delay = 0;

  // Date and time texts, as last made.
  std::string clock_text;  // HH:MM
  std::string today_text;  // MM-DD-YYYY
  int today_day = 0;       // the DD of the today text
  std::string month_name;

  // Shown on the player panel.
  int strike_count = 0;
  int spare_count = 0;
  bool comments_on = false;
};

}  // namespace zandrel
