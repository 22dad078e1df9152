#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "door/game/game_state.h"
#include "door/game/lane_geometry.h"

namespace zandrel {

// The four draws of a throw, D1 to D4 at indexes 1-4.
using Draws = std::array<int, 5>;

struct DrawRange {
  int low;
  int high;
};
// D1 is 1-3, D2 to D4 are 1-2; index 0 is unused.
inline constexpr std::array<DrawRange, 5> kDrawRanges = {{{0, 0}, {1, 3}, {1, 2}, {1, 2}, {1, 2}}};

// One test of a condition: "D2 = 1", "4 standing" or "8 down".
struct ConditionTerm {
  enum class Kind { kDraw, kStanding, kDown };
  Kind kind;
  int subject;  // the draw 1-4, or the pin 1-10
  int value;    // the value a draw must have
};

// Holds when all the terms of any one group hold (an "or" of "and"s).
using Condition = std::vector<std::vector<ConditionTerm>>;

struct ConditionalPin {
  int pin;
  Condition when;
};

// What falls for one release column and curve stop.
struct PinRule {
  std::vector<int> always;
  std::vector<ConditionalPin> also;
};

// One row of a rule table as it is written down: the curve stops that share the row ("35, 36"),
// the pins that always fall ("4, 7", or empty) and the pins that also fall under a condition
// ("8: D3 = 2; 9: 4 standing and D4 = 1", or empty). A condition joins terms with "and" and
// "or", "and" binding closer; parentheses group.
struct PinRuleText {
  int release_column;
  std::string_view curve_stops;
  std::string_view always;
  std::string_view also_when;
};

class PinRuleTable {
 public:
  // Throws std::invalid_argument naming the row when a row does not read, or when two rows
  // claim the same release column and curve stop.
  explicit PinRuleTable(std::span<const PinRuleText> rows);

  // The rule of a release column 3-19 and curve stop 26-42; null where the table has none.
  const PinRule* Find(int release_column, int curve_stop) const;

 private:
  std::vector<PinRule> rules_;
  // [column - 3][stop - 26] into rules_, or -1
  std::array<std::array<int, kCurveBarWidth>, kLastReleaseColumn - kFirstReleaseColumn + 1> index_;
};

// Reads one condition ("(7 standing and 8 down) or D1 = 3"); throws std::invalid_argument.
Condition ParseCondition(std::string_view text);

bool Holds(const Condition& condition, const Draws& draws, const PinRack& rack);

// Sets the hit flag of every pin the rule knocks with these draws and the rack's down flags.
void ApplyPinRule(const PinRule& rule, const Draws& draws, const PinRack& rack,
                  std::array<uint8_t, 11>& hits);

// The table of the first ball of a frame, where every pin stands, and of the second ball.
const PinRuleTable& FirstBallRules();
const PinRuleTable& SecondBallRules();

}  // namespace zandrel
