#pragma once

#include <string_view>

#include "door/game/lane_geometry.h"

namespace zandrel {

struct GameState;
struct PinRack;
struct Session;
struct Throw;

// The ball's colors: black on the brown lane, white in the black gutter.
inline constexpr std::string_view kOnLaneRendition = "1;0;30;43";
inline constexpr std::string_view kInGutterRendition = "1;0;37;40";

// All ten pins, blanking columns 5-17 of rows 2-5 around them.
void DrawFullRack(Session& session);
// Removes what a roll leaves beside the back-row pins, redraws the lane marks and empties the
// curve bar.
void ClearLaneMarks(Session& session);
// Animates, in pin order, each pin the throw knocked that was not already down in the rack.
void ShowFallingPins(Session& session, const PinRack& rack, const Throw& thrown);
// After the lane screen was sent again: blanks the pins already down.
void EraseDownPins(Session& session, GameState& game);

}  // namespace zandrel
