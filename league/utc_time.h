#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel::league {

// Times in the league's files are UTC, whatever the boards' own time zones: seconds since
// 1970-01-01 in memory, "YYYY-MM-DDTHH:MM:SSZ" in text.
std::string FormatUtc(int64_t seconds);
std::optional<int64_t> ParseUtc(std::string_view text);

// A calendar month, "YYYY-MM" in text (years 2000-9999).
struct LeagueMonth {
  int year = 2000;
  int month = 1;
  auto operator<=>(const LeagueMonth&) const = default;
};
std::string FormatMonth(LeagueMonth month);
std::optional<LeagueMonth> ParseMonth(std::string_view text);
LeagueMonth MonthBefore(LeagueMonth month);
LeagueMonth MonthAfter(LeagueMonth month);

int DaysIn(LeagueMonth month);
// The first second of the month's first day in UTC.
int64_t MonthStartUtc(LeagueMonth month);
// The UTC month that holds the moment.
LeagueMonth MonthAt(int64_t seconds);

}  // namespace zandrel::league
