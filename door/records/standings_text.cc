/*
 * Turns player record fields into the texts the standings screens show: totals with a thousands
 * separator, zero-padded values, the month's highest game among the listed places, and one
 * record's line of values. Each function works on its input texts alone and keeps no state.
 */
#include "door/records/standings_text.h"

namespace zandrel {

std::string WithThousandsSeparator(std::string_view total) {
  std::string text(total);
  if (text.size() == 4) {
    // "1234" becomes "1,234"; three or six characters stay as they are.
    text.insert(1, ",");
  } else if (text.size() == 5) {
    text.insert(2, ",");
  }
  return text;
}

std::string ZeroPadded(std::string_view text, size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.insert(0, width - padded.size(), '0');
  return padded;
}

HighestGame MonthsHighestGame(const std::vector<PlayerRecord>& records) {
  // Starts at "000" with no name, what an empty place gives, so ten empty places give that result.
  HighestGame best{ZeroPadded("0", 3), ""};
  bool chosen = false;
  for (size_t place = 0; place < kPlacesListed; ++place) {
    const bool filled = place < records.size();
    const std::string high =
        ZeroPadded(filled ? records[place].Get(PlayerField::kHighGame) : "0", 3);
    // Padding to three digits lets the text comparison order by value ("099" below "150"); strict
    // > keeps the earlier place on a tie.
    if (!chosen || high > best.high) {
      best = {high, filled ? records[place].Get(PlayerField::kName) : ""};
      chosen = true;
    }
  }
  return best;
}

StandingsLine LineOf(const PlayerRecord& record) {
  using F = PlayerField;
  return {record.Get(F::kName),
          record.Get(F::kLastDate),
          ZeroPadded(record.Get(F::kHighGame), 3),
          ZeroPadded(record.Get(F::kAverage), 3),
          ZeroPadded(std::to_string(record.PlayedDays()), 2),
          ZeroPadded(record.Get(F::kGamesPlayed), 2),
          WithThousandsSeparator(record.Get(F::kTotalPins))};
}

}  // namespace zandrel
