#include "door/records/make_up_calendar.h"

#include <string>
#include <string_view>

#include "door/session/date_time_text.h"
#include "door/session/door.h"
#include "door/session/key_input.h"
#include "door/session/terminal.h"
#include "nodecfg/text_lines.h"

namespace zandrel {

namespace {

constexpr int kNoteMs = 2500;
constexpr int kBlack = 0, kRed = 4, kGrey = 7, kDarkGrey = 8, kWhite = 15;
constexpr int kLastDayShown = 30;
constexpr int kAnswerRow = 19, kAnswerColumn = 72;
const std::string kAnswerField = "\xB1\xB1";
const std::string kEntryColour = std::string(kCsi) + "0;1;37;47m";

// A note over the calendar's bottom edge, which is drawn again when the note has been read.
struct Note {
  int column;
  std::string_view text;
};
constexpr Note kNoneToMakeUp{40, " You have none to make up! "};
constexpr Note kLimitReached{35, " Sorry only 3 make-up games per day! "};
constexpr Note kInvalidDate{40, " Invalid Date. Try again. "};
constexpr Note kAlreadyPlayed{40, " That day has been played! "};

constexpr std::string_view kAskForDate[] = {"Please select a ", "Date to make up ",
                                            "and Press Enter."};

struct DayCell {
  int row;
  int column;
};

DayCell CellOf(int day) {
  if (day <= 9) return {16, 28 + 3 * (day - 1)};
  if (day == 10) return {16, 54};
  if (day <= 20) return {18, 27 + 3 * (day - 11)};
  return {20, 27 + 3 * (day - 21)};
}

// A day the flags do not reach counts as not played.
bool Played(const std::string& days, int day) {
  return day >= 1 && day <= static_cast<int>(days.size()) && days[day - 1] == 'X';
}

void ShowNote(Door& door, const Note& note) {
  SetColorAt(door, kRed, kGrey, 22, note.column);
  SendText(door, note.text);
  door.os.clock.Delay(kNoteMs);
  SetColorAt(door, kBlack, kGrey, 22, note.column);
  SendText(door, std::string(note.text.size(), '\xC4'));
  SetColorAt(door, kWhite, kGrey, kAnswerRow, kAnswerColumn);
  SendText(door, kAnswerField);
}

void ShowCalendar(Door& door, int today) {
  for (int day = 1; day <= today && day <= kLastDayShown; ++day) {
    const DayCell cell = CellOf(day);
    SetColorAt(door, Played(door.records.days_text, day) ? kDarkGrey : kWhite, kGrey, cell.row,
               cell.column);
    SendText(door, std::to_string(day));
  }
}

// What the caller typed, as it is echoed: a control character shows in caret notation, so
// that nothing typed can drive the sysop's terminal.
std::string Shown(const std::string& entry) {
  std::string shown;
  for (const char c : entry) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 32 || byte == 127) {
      shown += '^';
      shown += static_cast<char>(byte == 127 ? '?' : byte + 64);
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string ReadEntry(Door& door) {
  std::string entry;
  const std::string& key = door.session.last_key;
  for (;;) {
    GetKey(door);
    if (key == "\r") return entry;
    if (key == "\b") {
      // Nothing to take back: the label left of the field stays as it is.
      if (entry.empty()) continue;
      SendText(door, std::string(kCsi) + std::to_string(kAnswerRow) + ";" +
                         std::to_string(kAnswerColumn - 1 + entry.size()) + "H\b" + kEntryColour +
                         " \xB1");
      entry.pop_back();
    } else {
      entry += key;
      SendText(door, kEntryColour + std::string(kCsi) + std::to_string(kAnswerRow) + ";" +
                         std::to_string(kAnswerColumn) + "H" + Shown(entry));
    }
  }
}

void MarkPlayed(std::string& days, int day) {
  if (static_cast<int>(days.size()) < day) days.resize(day, 'O');
  days[day - 1] = 'X';
}

}  // namespace

void ChooseMakeUpDay(Door& door) {
  RecordsState& records = door.records;
  MakeDateText(door);
  SetColorAt(door, kBlack, kGrey, 12, 60);
  SendText(door, door.session.month_name + " ");
  SetColorAt(door, kWhite, kGrey, kAnswerRow, kAnswerColumn);

  const int today = static_cast<int>(ValueOf(Characters(door.session.today_text, 4, 5)));
  bool any_open = false;
  for (int day = 1; day <= today; ++day) any_open = any_open || !Played(records.days_text, day);
  ShowCalendar(door, today);

  const std::string& key = door.session.last_key;
  GetKeyOneOf(door, "MQ");
  if (key == "Q") return;

  for (;;) {
    if (!any_open) {
      ShowNote(door, kNoneToMakeUp);
      records.make_up_count = kMakeUpDaysPerVisit + 1;
      return;
    }
    if (records.make_up_count >= kMakeUpDaysPerVisit) {
      ShowNote(door, kLimitReached);
      door.session.last_key = "Q";
      return;
    }
    int row = 15;
    for (std::string_view line : kAskForDate) {
      SetColorAt(door, kBlack, kGrey, row++, 60);
      SendText(door, line);
    }
    const long day = ValueOf(ReadEntry(door));
    if (day < 1 || day > 31 || day > today) {
      ShowNote(door, kInvalidDate);
    } else if (Played(records.days_text, static_cast<int>(day))) {
      ShowNote(door, kAlreadyPlayed);
    } else {
      MarkPlayed(records.days_text, static_cast<int>(day));
      records.make_up_mode = true;
      records.known_player = true;
      ++records.make_up_count;
      return;
    }
  }
}

}  // namespace zandrel
