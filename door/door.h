#pragma once

#include <filesystem>

#include "door/bbs/caller_info.h"
#include "door/game/game_state.h"
#include "door/line/serial_port.h"
#include "door/records/records_state.h"
#include "door/session/session_state.h"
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
  SerialPort& serial;
  InputWaiter& waiter;
  std::filesystem::path directory;  // the door's current directory: configuration, data files
  // How long a node waits for another to finish with the standings before it gives up.
  int standings_lock_wait_ms = 30000;
};

// Everything one call of the door knows. Each subsystem owns its part of the state and the
// operations on it take the whole door, as they need each other's services.
struct Door {
  explicit Door(DoorServices services) : os(services) {}

  DoorServices os;
  NodeConfig node;
  CallerInfo caller;
  SessionState session;
  GameState game;
  RecordsState records;

  bool local() const { return caller.local(); }
};

}  // namespace zandrel
