#pragma once

#include "door/game/game_state.h"
#include "door/records/records_state.h"
#include "door/session/date_time_text.h"
#include "door/session/session.h"

namespace zandrel {

// Everything one call of the door knows: the session the lower layers share, the state of the
// game and of the records, which only the visit holds side by side, and the visit's date.
struct Door {
  explicit Door(DoorServices services) : session(services) {}

  Session session;
  GameState game;
  RecordsState records;
  // Taken once, when the visit looks the caller up; its games and make-up days keep it.
  VisitDate today;
};

}  // namespace zandrel
