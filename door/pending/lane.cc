// Placeholder definitions so that the door links while this piece is being built; the
// owner deletes this file when the real one lands.
#include <stdexcept>
#include "door/game/lane.h"
#include "door/session/player_panel.h"
namespace zandrel {
Cell PinCell(int) { throw std::logic_error("lane not built yet"); }
void DrawFullRack(Door&) { throw std::logic_error("lane not built yet"); }
void ClearLaneMarks(Door&) { throw std::logic_error("lane not built yet"); }
void ShowFallingPins(Door&) { throw std::logic_error("lane not built yet"); }
void EraseDownPins(Door&) { throw std::logic_error("lane not built yet"); }
void DrawPlayerPanel(Door&) { throw std::logic_error("panel not built yet"); }
}  // namespace zandrel
