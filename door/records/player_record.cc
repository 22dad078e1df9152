/*
 * Reads and writes the fixed 87-byte player record in place. Each field is a length byte followed
 * by its capacity of text bytes at an offset from kLayout, and Get and Set touch only those bytes,
 * so the rest of the record stays as read. Number and SetNumber convert between fields and
 * numbers, the day-flag methods work on the 31-character days field, and the file functions split
 * bytes into records or join records back into bytes.
 */
#include "door/records/player_record.h"

#include <algorithm>
#include <cstring>

#include "nodecfg/text_lines.h"

namespace zandrel {

namespace {

// offset is where the field's length byte lies; its text occupies the capacity bytes after it.
struct FieldLayout {
  size_t offset;
  size_t capacity;
};

// In the order of PlayerField.
constexpr FieldLayout kLayout[] = {
    {0, 25},   // name
    {26, 10},  // last date
    {37, 6},   // total pins
    {44, 3},   // high game
    {48, 3},   // average
    {52, 31},  // day flags
    {84, 2},   // games played
};
// Each field starts where the one before ends, and the last closes the record: the games length
// byte at 84 plus two text bytes gives 84 + 1 + 2 = 87.
static_assert(kLayout[6].offset + 1 + kLayout[6].capacity == kPlayerRecordSize);

// Indexes kLayout by the enum's value, so kLayout must stay in PlayerField order.
const FieldLayout& LayoutOf(PlayerField field) { return kLayout[static_cast<size_t>(field)]; }

// The all-nines number of `capacity` digits, e.g. 3 gives 999 and 6 gives 999999.
long LargestValue(size_t capacity) {
  long largest = 0;
  for (size_t digit = 0; digit < capacity; ++digit) largest = largest * 10 + 9;
  return largest;
}

}  // namespace

PlayerRecord::PlayerRecord(std::string_view stored) {
  // At most 87 bytes are copied; a shorter input leaves the remaining bytes zero.
  std::memcpy(stored_.data(), stored.data(), std::min(stored.size(), stored_.size()));
}

std::string PlayerRecord::Get(PlayerField field) const {
  const FieldLayout& f = LayoutOf(field);
  // The length byte is read unsigned, so 0xFF is 255 and not negative, and is then held to
  // capacity. For example, 0xFF on the high game reads its 3 bytes and never the next field's.
  const size_t length = std::min<size_t>(static_cast<uint8_t>(stored_[f.offset]), f.capacity);
  const std::string_view text(stored_.data() + f.offset + 1, length);
  // The text stops at the first NUL even within the stated length.
  return std::string(text.substr(0, text.find('\0')));
}

void PlayerRecord::Set(PlayerField field, std::string_view text) {
  const FieldLayout& f = LayoutOf(field);
  const size_t length = std::min(text.size(), f.capacity);
  // Only the length byte and `length` text bytes are written; the bytes behind the new length keep
  // their old contents.
  stored_[f.offset] = static_cast<char>(length);
  std::memcpy(stored_.data() + f.offset + 1, text.data(), length);
}

long PlayerRecord::Number(PlayerField field) const { return ValueOf(Get(field)); }

void PlayerRecord::SetNumber(PlayerField field, long value) {
  // Held between 0 and the field's all-nines value, e.g. 250 games is stored as "99" and -4 as
  // "0".
  Set(field, std::to_string(std::clamp(value, 0L, LargestValue(LayoutOf(field).capacity))));
}

bool PlayerRecord::PlayedOn(int day) const {
  const std::string flags = Get(PlayerField::kDayFlags);
  // A day outside 1 to the flag text's length reads as unplayed, and only an upper-case 'X'
  // counts.
  return day >= 1 && static_cast<size_t>(day) <= flags.size() && flags[day - 1] == 'X';
}

void PlayerRecord::MarkPlayed(int day) {
  // Days outside 1 to 31 are ignored, so the days field never grows past its capacity.
  if (day < 1 || static_cast<size_t>(day) > kDaysInMonth) return;
  std::string flags = Get(PlayerField::kDayFlags);
  // Missing days up to the given day are filled with 'O', e.g. "X" marked on day 4 becomes "XOOX".
  if (flags.size() < static_cast<size_t>(day)) flags.resize(day, 'O');
  flags[day - 1] = 'X';
  Set(PlayerField::kDayFlags, flags);
}

int PlayerRecord::PlayedDays() const {
  const std::string flags = Get(PlayerField::kDayFlags);
  return static_cast<int>(std::count(flags.begin(), flags.end(), 'X'));
}

std::optional<std::vector<PlayerRecord>> ParsePlayerRecords(std::string_view file_bytes) {
  // A length that is not a multiple of 87 is refused; an empty input gives an empty vector.
  if (file_bytes.size() % kPlayerRecordSize != 0) return std::nullopt;
  std::vector<PlayerRecord> records;
  records.reserve(file_bytes.size() / kPlayerRecordSize);
  for (size_t at = 0; at < file_bytes.size(); at += kPlayerRecordSize) {
    records.emplace_back(file_bytes.substr(at, kPlayerRecordSize));
  }
  return records;
}

std::string SerializePlayerRecords(const std::vector<PlayerRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * kPlayerRecordSize);
  for (const PlayerRecord& record : records) bytes.append(record.bytes());
  return bytes;
}

std::string PlayerName(const CallerInfo& caller) {
  // Cut to the 25 bytes of the name field.
  return caller.FullName().substr(0, LayoutOf(PlayerField::kName).capacity);
}

// Every field is set. The bytes behind each new length keep whatever the record held.
void StartFreshRecord(PlayerRecord& record, std::string_view name, std::string_view today,
                      std::string_view nothing_yet) {
  record.Set(PlayerField::kName, name);
  record.Set(PlayerField::kLastDate, today);
  record.Set(PlayerField::kTotalPins, "0");
  record.Set(PlayerField::kHighGame, nothing_yet);
  record.Set(PlayerField::kAverage, nothing_yet);
  record.Set(PlayerField::kDayFlags, std::string(kDaysInMonth, 'O'));
  record.Set(PlayerField::kGamesPlayed, "0");
}

}  // namespace zandrel
