#pragma once

namespace zandrel {

struct Door;

struct Cell {
  int row;
  int column;
};

// Where pin 1-10 stands on the lane.
Cell PinCell(int pin);

// All ten pins, blanking columns 5-17 of rows 2-5 around them.
void DrawFullRack(Door& door);
// Removes what a roll leaves beside the back-row pins, redraws the lane marks, empties the
// curve bar and forgets the last key.
void ClearLaneMarks(Door& door);
// Animates, in pin order, each pin this ball knocked that was not already down.
void ShowFallingPins(Door& door);
// After the lane screen was sent again: blanks the pins already down.
void EraseDownPins(Door& door);

}  // namespace zandrel
