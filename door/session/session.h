#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "door/line/caller_line.h"
#include "door/session/caller_info.h"
#include "door/session/player_panel.h"
#include "nodecfg/node_config.h"
#include "platform/clock.h"
#include "platform/input_waiter.h"
#include "platform/keyboard.h"
#include "platform/local_console.h"
#include "platform/random_source.h"
#include "platform/speaker.h"

namespace zandrel {

// The machine the door runs on: the real one in the program, fakes in tests.
struct DoorServices {
  LocalConsole& console;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  RandomSource& random;
  CallerLine& line;
  InputWaiter& waiter;
  std::filesystem::path directory;  // the door's current directory: configuration, data files
  // How long a node waits for another to finish with the standings before it gives up.
  int standings_lock_wait_ms = 30000;
};

// One caller's session as every layer below the visit sees it: the machine, the node's
// configuration, the caller as the drop file gives them, and the session's own variables
// (keys, clock, warnings, pacing, what the status line and the player panel show).
struct Session {
  explicit Session(DoorServices services) : os(services) {}

  DoorServices os;
  NodeConfig node;
  CallerInfo caller;

  std::string node_text = "1";

  // A write found the caller gone: nothing more is sent, and the next key wait reports it.
  bool caller_gone = false;

  // Keys.
  uint8_t ext_key = 0;  // scan code of the last local extended key
  int inactivity_count = 0;

  // Session clock.
  long session_end = 0;  // minute at which the caller's time is over (see SessionClock)
  long session_start_day = 0;
  std::optional<long> minutes_left;  // none before the first tick
  bool warned_three = false;
  bool warned_two = false;
  bool warned_one = false;
  int anim_delay = 0;
  int bar_delay = 0;

  // Date and time texts, as last made.
  std::string clock_text;  // HH:MM
  std::string today_text;  // MM-DD-YYYY
  int today_day = 0;       // the DD of the today text
  std::string month_name;

  // What the player panel shows, drawn again after a chat: set by drawing it, and by the visit
  // when the caller's standing changes before the panel is next drawn.
  PanelView panel;

  // No caller on a line: the drop file says so, and the host handed over no connection.
  bool local() const { return caller.local() && !os.line.HandedOver(); }
};

}  // namespace zandrel
