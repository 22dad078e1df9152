/*
 * Shows the month's calendar up to today and lets the caller pick an unplayed day to make up.
 * ChooseMakeUpDay draws the heading and the day numbers, with played days in dark grey, then waits
 * for M or Q. After M it loops, asking for a date through ReadEntry and showing a timed Note on
 * each refusal, until a day is accepted or a rule ends the choice. Only make_up_count and
 * known_player are changed in records.
 */
#include "door/records/make_up_calendar.h"

#include <optional>
#include <string>
#include <string_view>

#include "door/records/records_state.h"
#include "door/session/key_input.h"
#include "door/session/session.h"
#include "door/session/terminal.h"
#include "nodecfg/text_lines.h"

namespace zandrel {

namespace {

constexpr int kNoteMs = 2500;
constexpr int kLastDayShown = 30;
constexpr int kAnswerRow = 19, kAnswerColumn = 72;
const std::string kAnswerField = "\xB1\xB1";
const std::string kEntryColor = Rendition("0;1;37;47");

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

// Days 1 to 9 step three columns from 28 on row 16, and day 10 goes to 54 rather than 55; days 11
// to 20 and 21 to 30 run from column 27 on rows 18 and 20, so days 20 and 30 also land at 54.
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

void ShowNote(Session& session, const Note& note) {
  SendAt(session, pc::kRed, pc::kGrey, 22, note.column, note.text);
  session.os.clock.Delay(kNoteMs);
  // The edge is drawn again with one byte per note character in black on grey, then the answer
  // field is redrawn for the next entry.
  SendAt(session, pc::kBlack, pc::kGrey, 22, note.column, std::string(note.text.size(), '\xC4'));
  SendAt(session, pc::kWhite, pc::kGrey, kAnswerRow, kAnswerColumn, kAnswerField);
}

void ShowCalendar(Session& session, RecordsState& records, int today) {
  // Day 31 is never drawn, but the choice below still accepts it.
  for (int day = 1; day <= today && day <= kLastDayShown; ++day) {
    const DayCell cell = CellOf(day);
    SendAt(session, Played(records.days_text, day) ? pc::kDarkGrey : pc::kWhite, pc::kGrey,
           cell.row, cell.column, std::to_string(day));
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
      // Bytes below 32 map to the character 64 above them, so ESC shows as ^[ and BEL as ^G; 127
      // shows as ^?.
      shown += static_cast<char>(byte == 127 ? '?' : byte + 64);
    } else {
      shown += c;
    }
  }
  return shown;
}

// The caller's entry up to Enter, or why the call ends instead.
KeyEvent ReadEntry(Session& session) {
  std::string entry;
  for (;;) {
    const KeyEvent event = GetKey(session);
    if (!event.IsKey()) return event;
    const std::string& key = event.key;
    // Enter returns the entry as typed, even when empty; the number checks are left to
    // ChooseMakeUpDay.
    if (key == "\r") return {entry, Ending::kNone};
    if (key == "\b") {
      // Nothing to take back: the label left of the field stays as it is.
      if (entry.empty()) continue;
      SendText(session, CursorTo(kAnswerRow, kAnswerColumn - 1 + static_cast<int>(entry.size())) +
                            "\b" + kEntryColor + " \xB1");
      entry.pop_back();
    } else {
      entry += key;
      // Each key sends the whole entry again from the field's first column.
      SendText(session, kEntryColor + CursorTo(kAnswerRow, kAnswerColumn) + Shown(entry));
    }
  }
}

}  // namespace

MakeUpChoice ChooseMakeUpDay(Session& session, RecordsState& records, const VisitDate& date) {
  SendAt(session, pc::kBlack, pc::kGrey, 12, 60, date.month_name + " ");
  SetColorAt(session, pc::kWhite, pc::kGrey, kAnswerRow, kAnswerColumn);

  const int today = date.day;
  bool any_open = false;
  // Open days are counted up to today itself, without the cap of 30, so on the 31st with 30 played
  // flags day 31 is still open.
  for (int day = 1; day <= today; ++day) any_open = any_open || !Played(records.days_text, day);
  ShowCalendar(session, records, today);

  // Only M or Q is taken here; Q returns with no day and no note.
  const KeyEvent choice = GetKeyOneOf(session, "MQ");
  if (!choice.IsKey()) return {std::nullopt, choice.ending};
  if (choice.key == "Q") return {};

  for (;;) {
    // Neither check changes inside the loop, so each one refuses on the first round or not at all;
    // none-to-make-up is tested before the limit.
    if (!any_open) {
      ShowNote(session, kNoneToMakeUp);
      return {};
    }
    if (records.make_up_count >= kMakeUpDaysPerVisit) {
      ShowNote(session, kLimitReached);
      return {};
    }
    int row = 15;
    for (std::string_view line : kAskForDate) {
      SendAt(session, pc::kBlack, pc::kGrey, row++, 60, line);
    }
    const KeyEvent entry = ReadEntry(session);
    if (!entry.IsKey()) return {std::nullopt, entry.ending};
    const long day = ValueOf(entry.key);
    // With today the 5th, entries 0, 32 and 6 are each refused as invalid.
    if (day < 1 || day > 31 || day > today) {
      ShowNote(session, kInvalidDate);
    } else if (Played(records.days_text, static_cast<int>(day))) {
      ShowNote(session, kAlreadyPlayed);
    } else {
      records.known_player = true;
      ++records.make_up_count;
      return {static_cast<int>(day), Ending::kNone};
    }
  }
}

}  // namespace zandrel
