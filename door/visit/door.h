#pragma once

#include "door/game/game_state.h"
#include "door/records/records_state.h"
#include "door/session/session.h"

namespace zandrel {

// Everything one call of the door knows: the session the lower layers share, and the state
// of the game and of the records, which only the visit holds side by side.
struct Door {
  explicit Door(DoorServices services) : session(services) {}

  Session session;
  GameState game;
  RecordsState records;
};

}  // namespace zandrel
