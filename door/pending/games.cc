// Placeholder definitions so that the door links while this piece is being built; the
// owner deletes this file when the real one lands.
#include <stdexcept>
#include "door/game/start_game.h"
#include "door/records/make_up_days.h"
namespace zandrel {
void StartGame(Door&) { throw std::logic_error("games not built yet"); }
void MakeUpDays(Door&) { throw std::logic_error("make-up days not built yet"); }
}  // namespace zandrel
