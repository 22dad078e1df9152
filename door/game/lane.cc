#include "door/game/lane.h"

#include <array>
#include <string_view>

#include "door/game/game_state.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

// Index 0 is unused so that pin numbers index directly.
constexpr std::array<Cell, 11> kPinCells = {{
    {0, 0},
    {5, 11},  // pin 1, the head pin
    {4, 9},
    {4, 13},
    {3, 7},
    {3, 11},
    {3, 15},
    {2, 5},  // pins 7-10, the back row
    {2, 9},
    {2, 13},
    {2, 17},
}};

struct Color {
  int foreground;
  int background;
};
constexpr Color kPinColor = {15, 6};       // white on the brown lane
constexpr Color kLaneMarkColor = {0, 6};   // black on the brown lane
constexpr Color kEmptyBarColor = {15, 7};  // the grey of the panel

struct LaneText {
  int row;
  int column;
  std::string_view text;
};

// The whole rack, one row of the pin deck each, with the lane between the pins.
constexpr LaneText kRack[] = {
    {2, 5, "o   o   o   o"},
    {3, 5, "  o   o   o  "},
    {4, 5, "    o   o    "},
    {5, 5, "      o      "},
};

// Row 2 between and beside the back-row pins, where a ball that ran through stops.
constexpr LaneText kBackRowGaps[] = {
    {2, 3, "  "}, {2, 6, "   "}, {2, 10, "   "}, {2, 14, "   "}, {2, 18, "  "},
};

// The arrows the ball rolls over, which it erases on its way.
constexpr LaneText kLaneMarks[] = {
    {17, 11, "^"},
    {18, 8, "^     ^"},
    {19, 5, "^           ^"},
};

constexpr LaneText kEmptyCurveBar = {9, 26, "                 "};

// A falling pin tips over and leaves the lane blank; a pause follows every frame but the last.
constexpr std::string_view kFallFrames[] = {"/", "\xC4\xC4", "\\", "  "};
constexpr std::string_view kFallenPin = "  ";

void Write(Session& session, Color color, const LaneText& write) {
  SendAt(session, color.foreground, color.background, write.row, write.column, write.text);
}

void WriteAtPin(Session& session, int pin, std::string_view text) {
  const Cell at = PinCell(pin);
  SendAt(session, kPinColor.foreground, kPinColor.background, at.row, at.column, text);
}

}  // namespace

Cell PinCell(int pin) { return kPinCells.at(pin); }

void DrawFullRack(Session& session) {
  for (const LaneText& row : kRack) Write(session, kPinColor, row);
}

void ClearLaneMarks(Session& session) {
  for (const LaneText& gap : kBackRowGaps) Write(session, kLaneMarkColor, gap);
  for (const LaneText& mark : kLaneMarks) Write(session, kLaneMarkColor, mark);
  Write(session, kEmptyBarColor, kEmptyCurveBar);
}

void ShowFallingPins(Session& session, GameState& game) {
  const PinRack& rack = game.rack;
  for (int pin = 1; pin <= 10; ++pin) {
    if (rack.down[pin] == 1 || rack.hit[pin] != 1) continue;
    for (size_t frame = 0; frame < std::size(kFallFrames); ++frame) {
      WriteAtPin(session, pin, kFallFrames[frame]);
      if (frame + 1 < std::size(kFallFrames)) session.os.clock.Delay(session.anim_delay);
    }
  }
}

void EraseDownPins(Session& session, GameState& game) {
  for (int pin = 1; pin <= 10; ++pin) {
    if (game.rack.down[pin] == 1) WriteAtPin(session, pin, kFallenPin);
  }
}

}  // namespace zandrel
