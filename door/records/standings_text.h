#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "door/records/player_record.h"

namespace zandrel {

// "1,234" for a text of four characters, "12,345" for five; any other text as it is.
std::string WithThousandsSeparator(std::string_view total);

// Zeros in front up to the width; a longer text as it is.
std::string ZeroPadded(std::string_view text, size_t width);

// The month's highest game as the standings show it: among the first ten places (an empty
// place counts as a high game of 0), the first whose three-digit high game is not below any
// other's. Players placed below ten are never considered.
struct HighestGame {
  std::string high;  // three digits
  std::string name;  // empty when the place is an empty one
};
HighestGame MonthsHighestGame(const std::vector<PlayerRecord>& records);

inline constexpr size_t kPlacesListed = 10;

// One player's values as the high-score screen and the bulletins list them.
struct StandingsLine {
  std::string name;
  std::string date;
  std::string high;     // three digits
  std::string average;  // three digits
  std::string days;     // days played, two digits
  std::string games;    // two digits
  std::string total;    // with its thousands separator
};
StandingsLine LineOf(const PlayerRecord& record);

}  // namespace zandrel
