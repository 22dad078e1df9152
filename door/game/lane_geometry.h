#pragma once

#include <array>

namespace zandrel {

// Where the ball, the pins and the curve bar stand on the lane screen, in its 1-based rows and
// columns. The caller places the ball on row 22; it rolls up the lane between the gutters to the
// back row of pins on row 2. The curve bar beside the lane runs along row 9.

struct Cell {
  int row;
  int column;
};

// The ball: placed on its row, in the lane's middle at first, moved from column 3 to 19.
inline constexpr int kBallRow = 22;
inline constexpr int kBallStartColumn = 11;
inline constexpr int kFirstReleaseColumn = 3;
inline constexpr int kLastReleaseColumn = 19;

// The gutters either side of the lane, and the row where a roll ends, the pins' back row.
inline constexpr int kLeftGutterColumn = 2;
inline constexpr int kRightGutterColumn = 20;
inline constexpr int kBackRow = 2;

// The pin deck, rows 2-5 from column 5, 13 columns wide: each of its rows is written whole.
inline constexpr int kPinDeckColumn = 5;

// Where pin 1-10 stands in the triangle: pin 1 at the head, pins 7-10 on the back row.
constexpr Cell PinCell(int pin) {
  // Index 0 is unused so that pin numbers index directly.
  constexpr std::array<Cell, 11> kPinCells = {{
      {0, 0},
      {5, 11},
      {4, 9},
      {4, 13},
      {3, 7},
      {3, 11},
      {3, 15},
      {2, 5},
      {2, 9},
      {2, 13},
      {2, 17},
  }};
  return kPinCells.at(pin);
}

// The curve bar: its columns are the curve stops, 26-33 curving left, 34 rolling straight,
// 35-42 curving right.
inline constexpr int kCurveBarRow = 9;
inline constexpr int kFirstCurveStop = 26;
inline constexpr int kStraightStop = 34;
inline constexpr int kLastCurveStop = 42;
inline constexpr int kCurveBarWidth = kLastCurveStop - kFirstCurveStop + 1;

}  // namespace zandrel
