#include "door/game/lane.h"

#include <string_view>

#include "door/game/game_state.h"
#include "door/game/throw.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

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
    {kBackRow, kPinDeckColumn, "o   o   o   o"},
    {kBackRow + 1, kPinDeckColumn, "  o   o   o  "},
    {kBackRow + 2, kPinDeckColumn, "    o   o    "},
    {kBackRow + 3, kPinDeckColumn, "      o      "},
};

// The back row between and beside its pins, where a ball that ran through stops.
constexpr LaneText kBackRowGaps[] = {
    {kBackRow, kLeftGutterColumn + 1, "  "},  {kBackRow, PinCell(7).column + 1, "   "},
    {kBackRow, PinCell(8).column + 1, "   "}, {kBackRow, PinCell(9).column + 1, "   "},
    {kBackRow, PinCell(10).column + 1, "  "},
};

// The arrows the ball rolls over, which it erases on its way.
constexpr LaneText kLaneMarks[] = {
    {17, 11, "^"},
    {18, 8, "^     ^"},
    {19, 5, "^           ^"},
};

constexpr LaneText kEmptyCurveBar = {kCurveBarRow, kFirstCurveStop, "                 "};
static_assert(kEmptyCurveBar.text.size() == kCurveBarWidth);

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

void DrawFullRack(Session& session) {
  for (const LaneText& row : kRack) Write(session, kPinColor, row);
}

void ClearLaneMarks(Session& session) {
  for (const LaneText& gap : kBackRowGaps) Write(session, kLaneMarkColor, gap);
  for (const LaneText& mark : kLaneMarks) Write(session, kLaneMarkColor, mark);
  Write(session, kEmptyBarColor, kEmptyCurveBar);
}

void ShowFallingPins(Session& session, const PinRack& rack, const Throw& thrown) {
  for (int pin = 1; pin <= 10; ++pin) {
    if (rack.down[pin] == 1 || thrown.hits[pin] != 1) continue;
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
