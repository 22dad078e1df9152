// Placeholder definitions so that the door links while this piece is being built; the
// owner deletes this file when the real one lands.
#include <stdexcept>
#include "door/session/screen_set.h"
namespace zandrel {
namespace {
const ScreenArt& NotBuilt() { throw std::logic_error("screen set not built yet"); }
}  // namespace
const ScreenArt& LaneScreenArt() { return NotBuilt(); }
const ScreenArt& ScoreSheetStripArt() { return NotBuilt(); }
const ScreenArt& PlayerPanelArt() { return NotBuilt(); }
const ScreenArt& PlayerPanelStraightArt() { return NotBuilt(); }
const ScreenArt& HighScoreFrameArt() { return NotBuilt(); }
const ScreenArt& MakeUpCalendarArt() { return NotBuilt(); }
const ScreenArt& FarewellArt() { return NotBuilt(); }
const ScreenArt& MainMenuPanelArt() { return NotBuilt(); }
}  // namespace zandrel
