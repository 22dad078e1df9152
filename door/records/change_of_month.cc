/*
 * Decides whether a stored date falls in another month than today and closes a finished month. The
 * first record is written as last month's winner, the file is rewritten with one fresh record for
 * the caller, and the visit's RecordsState is set to match.
 */
#include "door/records/change_of_month.h"

#include <optional>

#include "door/records/records_state.h"
#include "door/records/standings_files.h"
#include "door/records/winners.h"
#include "door/session/session.h"

namespace zandrel {

namespace {

// Any character other than a digit makes the whole text unreadable.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Gregorian rule: 1996 and 2000 are leap years, 1900 is not.
bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

// The month, 1-12, of a date that is MM-DD-YYYY and exists in the calendar.
std::optional<int> MonthOf(std::string_view date) {
  // "02-30-1996" has the right shape, but day 30 exceeds 29 and is refused.
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
  const std::optional<int> month = Digits(date.substr(0, 2));
  const std::optional<int> day = Digits(date.substr(3, 2));
  const std::optional<int> year = Digits(date.substr(6, 4));
  if (!month || !day || !year || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > DaysIn(*month, *year)) return std::nullopt;
  return *month;
}

}  // namespace

bool StartsNewMonth(std::string_view record_date, std::string_view today) {
  const std::optional<int> recorded = MonthOf(record_date);
  const std::optional<int> current = MonthOf(today);
  // "03-31-1996" against "04-01-1996" is true. "03-05-1995" against "03-05-1996" is false, and so
  // is any unreadable date.
  return recorded && current && *recorded != *current;
}

void ChangeOfMonth(Session& session, RecordsState& records, std::vector<PlayerRecord> players) {
  // The winner is written from the front record before that same record is overwritten below.
  // players must not be empty.
  WriteWinner(session, players.front());
  // The leader's slot becomes the caller's record, as the DOS door reused it: bytes behind
  // the new field lengths are the old month's.
  PlayerRecord& fresh = players.front();
  StartFreshRecord(fresh, PlayerName(session.caller), session.today_text, "0");

  RecordsState& r = records;
  r.known_player = false;
  r.played_today = false;
  r.games_this_month = 0;
  r.high_game_text = "000";
  r.average_text = "000";
  // The day flags come from the fresh record, so the visit shows what the file now holds.
  r.days_text = fresh.Get(PlayerField::kDayFlags);

  // Every other player is dropped: the new month's file holds only the caller.
  WritePlayerFile(StandingsPath(session, kPlayerFileName), {fresh});
}

}  // namespace zandrel
