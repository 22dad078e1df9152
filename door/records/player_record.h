#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "door/session/caller_info.h"

namespace zandrel {

// Zandrel.dat holds this month's standings for every node that shares the directory. Its
// layout is that of the DOS door, so a file written there reads the same here:
//
//   file    := record*                    no header; at most 99 records
//   record  := name date total high average days games          87 bytes
//   name    := field(25)   offset  0     "FIRST LAST" cut to 25; compared exactly
//   date    := field(10)   offset 26     MM-DD-YYYY of the last recorded game
//   total   := field(6)    offset 37     pins of all the month's games
//   high    := field(3)    offset 44     best game; "0" or "000" when none yet
//   average := field(3)    offset 48     total div games; "0" or "000" when none yet
//   days    := field(31)   offset 52     character d for day d: "X" played, "O" not;
//                                        a shorter text leaves the later days unplayed
//   games   := field(2)    offset 84     games started this month
//   field(c):= length byte 0..c, then c bytes of code page 437 text
//
// Numbers are decimal text without leading zeros. The bytes behind a field's length mean
// nothing; the DOS door left there whatever its buffer held, so a record is kept as its
// bytes and a field is rewritten in place, which leaves an untouched record byte for byte
// as it was read. Records are sorted by the value of total, largest first: the first is
// the month's leader.
//
// A file from elsewhere may break these rules. A length byte above its field's capacity
// reads as the whole field, a field's text ends at its first NUL byte (the padding of a
// damaged length), and a number that is not decimal text reads as 0; a file that is not a
// whole number of records is refused by the reader.
enum class PlayerField {
  kName,
  kLastDate,
  kTotalPins,
  kHighGame,
  kAverage,
  kDayFlags,
  kGamesPlayed
};

inline constexpr size_t kPlayerRecordSize = 87;
inline constexpr size_t kMaxPlayers = 99;
inline constexpr size_t kDaysInMonth = 31;

class PlayerRecord {
 public:
  // All bytes zero: every field empty.
  PlayerRecord() = default;
  // Exactly kPlayerRecordSize bytes as stored.
  explicit PlayerRecord(std::string_view stored);

  std::string Get(PlayerField field) const;
  // Cut to the field's capacity; the bytes behind the new length stay as they were.
  void Set(PlayerField field, std::string_view text);

  // The field read as Pascal's Val reads it; 0 for anything but a whole number.
  long Number(PlayerField field) const;
  // The decimal text of the value, held between 0 and the largest the field can hold.
  void SetNumber(PlayerField field, long value);

  bool PlayedOn(int day) const;
  // Marks the day played, filling any missing days before it as not played.
  void MarkPlayed(int day);
  int PlayedDays() const;

  std::string_view bytes() const { return {stored_.data(), stored_.size()}; }

 private:
  std::array<char, kPlayerRecordSize> stored_{};
};

// The whole file; nullopt when its length is not a whole number of records.
std::optional<std::vector<PlayerRecord>> ParsePlayerRecords(std::string_view file_bytes);
std::string SerializePlayerRecords(const std::vector<PlayerRecord>& records);

// The caller's name as the file keeps it.
std::string PlayerName(const CallerInfo& caller);

// A record for a caller who has played no game this month; `nothing_yet` is what the high
// game and average say meanwhile.
void StartFreshRecord(PlayerRecord& record, std::string_view name, std::string_view today,
                      std::string_view nothing_yet);

}  // namespace zandrel
