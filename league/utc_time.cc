/*
 * Converts between seconds since 1970-01-01 UTC and calendar text, and does month arithmetic on
 * LeagueMonth. Seconds are split into whole days by flooring division. CivilFromDays turns a day
 * count into a year, month and day, and DaysFromCivil turns them back. Digits reads the
 * fixed-width number fields, and ParseUtc reuses ParseMonth and DaysIn, so a timestamp obeys the
 * same year and month-length limits as a bare month.
 */
#include "league/utc_time.h"

#include <cstdio>

namespace zandrel::league {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1970-01-01 to the date in the proleptic Gregorian calendar (Howard Hinnant's
// days_from_civil).
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // Counts the year from March, so February and its leap day end the year, and January and
  // February belong to the previous year. For 1970-01-01 the year becomes 1969, era 4, year_of_era
  // 369, day_of_year 306 and day_of_era 135080, and 4 * 146097 + 135080 - 719468 gives 0.
  year -= month <= 2;
  // Subtracting 399 before dividing makes the division floor for negative years, so every era
  // spans 400 whole years of 146097 days.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  const int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

struct CivilDate {
  int64_t year;
  int month;
  int day;
};

CivilDate CivilFromDays(int64_t days) {
  // Inverse of DaysFromCivil: shifts day 0 to the March-based count, finds the 400-year era by
  // flooring division, then the year within it and the day counted from March 1.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t day_of_era = days - era * 146097;
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t shifted_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  // Months 1 and 2 were counted in the previous March-based year, so one is added back to reach
  // the calendar year.
  return {year_of_era + era * 400 + (month <= 2), month, day};
}

// Rounds the quotient toward negative infinity, not zero: FloorDiv(-1, 86400) is -1, not 0, so one
// second before 1970 lands on 1969-12-31 at 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A fixed-width field of digits, leading zeros allowed (dates have them).
std::optional<int> Digits(std::string_view text, size_t at, size_t width) {
  // A field running past the end fails instead of reading out of range; only '0' to '9' are
  // accepted, so signs and spaces fail too.
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string FormatUtc(int64_t seconds) {
  const int64_t days = FloorDiv(seconds, kSecondsPerDay);
  // Always 0 to 86399 because days was floored, which keeps the hour, minute and second fields
  // non-negative.
  const int64_t in_day = seconds - days * kSecondsPerDay;
  const CivilDate date = CivilFromDays(days);
  char text[40];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                static_cast<long long>(date.year), date.month, date.day,
                static_cast<int>(in_day / 3600), static_cast<int>(in_day / 60 % 60),
                static_cast<int>(in_day % 60));
  return text;
}

std::optional<int64_t> ParseUtc(std::string_view text) {
  // The length and separator positions fix the exact shape "YYYY-MM-DDTHH:MM:SSZ"; fractions and
  // zone offsets are refused.
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  const std::optional<LeagueMonth> month = ParseMonth(text.substr(0, 7));
  const auto day = Digits(text, 8, 2), hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
             second = Digits(text, 17, 2);
  // The day is checked against the real month length, so "2023-02-29" fails while "2024-02-29"
  // passes. Second 60 is refused, and the year must be 2000 to 9999 because ParseMonth enforces
  // it.
  if (!month || !day || !hour || !minute || !second || *day < 1 || *day > DaysIn(*month) ||
      *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return DaysFromCivil(month->year, month->month, *day) * kSecondsPerDay + *hour * 3600 +
         *minute * 60 + *second;
}

std::string FormatMonth(LeagueMonth month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
  return text;
}

std::optional<LeagueMonth> ParseMonth(std::string_view text) {
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  const std::optional<int> year = Digits(text, 0, 4), month = Digits(text, 5, 2);
  // Four digits cap the year at 9999; years before 2000 are refused.
  if (!year || !month || *year < 2000 || *month < 1 || *month > 12) return std::nullopt;
  return LeagueMonth{*year, *month};
}

LeagueMonth MonthBefore(LeagueMonth month) {
  return month.month == 1 ? LeagueMonth{month.year - 1, 12}
                          : LeagueMonth{month.year, month.month - 1};
}

LeagueMonth MonthAfter(LeagueMonth month) {
  return month.month == 12 ? LeagueMonth{month.year + 1, 1}
                           : LeagueMonth{month.year, month.month + 1};
}

int DaysIn(LeagueMonth month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Indexing with month - 1 needs a month from 1 to 12, which ParseMonth guarantees for parsed
  // values.
  return month.month == 2 && IsLeapYear(month.year) ? 29 : kDays[month.month - 1];
}

int64_t MonthStartUtc(LeagueMonth month) {
  return DaysFromCivil(month.year, month.month, 1) * kSecondsPerDay;
}

LeagueMonth MonthAt(int64_t seconds) {
  // Floors the seconds to whole days first, so a negative time goes to the earlier month; the year
  // is narrowed to int.
  const CivilDate date = CivilFromDays(FloorDiv(seconds, kSecondsPerDay));
  return {static_cast<int>(date.year), date.month};
}

}  // namespace zandrel::league
