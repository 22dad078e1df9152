/*
 * Tracks the caller's remaining minutes and shows them on the status line, the player panel and
 * the message box. StartSessionClock fixes the start day and the end minute from the drop file's
 * minutes. It must run first, since session_end and session_start_day are 0 until it does. Each
 * ClockTick recomputes the minutes left. On a change it counts a minute of inactivity and updates
 * the local status line, and on the game screen it updates the panel, gives a warning once and
 * reports the end at zero. DrawStatusLine paints rows 24 and 25 of the local console, and
 * SetLineDelays picks animation pacing from the baud text.
 */
#include "door/session/session_clock.h"

#include <string>
#include <string_view>

#include "door/session/date_time_text.h"
#include "door/session/hang_up.h"
#include "door/session/message_box.h"
#include "door/session/session.h"
#include "door/session/terminal.h"
#include "nodecfg/text_lines.h"

namespace zandrel {

namespace {
// The door keeps back two of the minutes the BBS allows.
constexpr long kMinutesKeptBack = 2;

// shown points at the Session flag that records this warning, so each one is given at most once
// per session.
struct Warning {
  long minutes_left;
  bool Session::*shown;
  std::string_view text;
  int bells;
};

// Matched by exact equality, so a skipped minute skips its warning. Going from 4 left straight to
// 2 gives only the two-minute one.
constexpr Warning kWarnings[] = {
    {3, &Session::warned_three, "Three Minutes Remaining!", 1},
    {2, &Session::warned_two, "Two Minutes Remaining!", 1},
    {1, &Session::warned_one, "Only One Minute Left!!!", 2},
};

constexpr MessageLine kTimeUp[] = {
    {8, 50, pc::kRed, "Sorry - Your time is up!"},
    {9, 50, pc::kWhite, "But... I will not count "},
    {10, 50, pc::kWhite, "this game against you! "},
};

// Minutes since midnight of the day the session started.
long SessionMinuteNow(Session& session) {
  // MakeTimeText is called for its effect on the session; its text is unused here.
  MakeTimeText(session);
  // Counted from the start day's midnight, so after midnight the value passes 1440 and still
  // compares with session_end.
  return static_cast<long>(MinutesSinceEpoch(session.os.clock.Now()) -
                           session.session_start_day * 1440);
}

long MinutesLeftNow(Session& session) {
  // Example: start at 12:00 with 60 minutes gives session_end 780; at 12:30 (750) this is
  // 780-750-2 = 28.
  return session.session_end - SessionMinuteNow(session) - kMinutesKeptBack;
}

void GiveWarning(Session& session, long minutes_left) {
  for (const Warning& w : kWarnings) {
    if (minutes_left != w.minutes_left || session.*w.shown) continue;
    session.*w.shown = true;
    ShowMessage(session, {{9, 50, pc::kRed, w.text}});
    // The bell is for the caller's terminal only.
    for (int bell = 0; bell < w.bells; ++bell) {
      if (bell > 0) session.os.clock.Delay(100);
      // 100 ms between bells; one bell for three and two minutes, two for the last minute.
      session.os.line.SendText("\a");
    }
    session.os.clock.Delay(2000);
    // After a 2-second pause, the text is overwritten with blanks of the same length.
    ShowMessage(session, {{9, 50, pc::kBlack, Blanks(w.text.size())}});
    return;
  }
}

}  // namespace

void ShowTimeUp(Session& session) {
  // Holds the screen 3000 ms before returning.
  ShowMessage(session, kTimeUp);
  session.os.clock.Delay(3000);
}

void StartSessionClock(Session& session) {
  const LocalTime now = session.os.clock.Now();
  session.session_start_day = static_cast<long>(MinutesSinceEpoch(now) / 1440);
  // The first two characters are read as hours and the next two as minutes; std::stol throws if
  // they are not digits.
  const std::string hhmm = MakeTimeText(session);
  const long hours = std::stol(hhmm.substr(0, 2));
  const long minutes = std::stol(hhmm.substr(2, 2));
  // Example: "1430" with "60" gives 870+60 = 930. A negative drop value such as "-30" gives an end
  // already past.
  session.session_end = hours * 60 + minutes + ValueOf(session.caller.drop_minutes_text);
}

Ending ClockTick(Session& session, ClockScreen screen) {
  Session& s = session;
  const long left = MinutesLeftNow(session);
  // An empty optional differs from any value, so the first tick always counts as a change and
  // bumps inactivity_count.
  if (s.minutes_left != left) {
    s.minutes_left = left;
    ++s.inactivity_count;
    const SavedCursor cursor = RememberCursor(session);
    // The status line is written straight to the local console; the caller's line gets only the
    // panel update.
    session.os.console.DirectGoTo(25, 42);
    session.os.console.DirectWrite(pc::kYellow, pc::kGrey, std::to_string(left) + " ");
    if (screen == ClockScreen::kGame) {
      SendAt(session, pc::kBlack, pc::kGrey, 17, 70, std::to_string(left));
      SendText(session, Rendition("1;33;47") + " min ");
      GiveWarning(session, left);
      // At zero or below it returns before restoring the cursor, leaving it after the panel's "
      // min ".
      if (left <= 0) return Ending::kTimeUp;
      RestoreCursor(session, cursor);
    }
  }
  // Checked on every tick, with or without a change of minute.
  return NoteIfCallerGone(session) ? Ending::kCallerGone : Ending::kNone;
}

bool TimeIsUp(Session& session, ClockScreen screen) {
  // Only reads the clock: neither minutes_left nor the screen changes, and outside the game it is
  // always false.
  return screen == ClockScreen::kGame && MinutesLeftNow(session) <= 0;
}

std::string MinutesLeftText(const Session& session) {
  const std::optional<long>& left = session.minutes_left;
  return left ? std::to_string(*left) : "";
}

void DrawStatusLine(Session& session) {
  LocalConsole& screen = session.os.console;
  const auto write = [&](int row, int column,
                         std::initializer_list<std::pair<int, std::string>> parts) {
    if (column > 0) screen.DirectGoTo(row, column);
    for (const auto& [color, text] : parts) screen.DirectWrite(color, pc::kGrey, text);
  };
  // Blanks 79 columns of both rows before the labels are written.
  const std::string blank(79, ' ');
  write(24, 1, {{pc::kWhite, blank}});
  write(25, 1, {{pc::kWhite, blank}});
  write(24, 4, {{pc::kWhite, "Current Player"}});
  write(24, 23,
        {{pc::kBlack, "\xB3  "},
         {pc::kYellow, "\xC4\xC4\xC4\xCD\xCD\xCD\xCD "},
         {pc::kWhite, "ZANDREL ver 1.5 "},
         {pc::kYellow, "\xCD\xCD\xCD\xCD\xC4\xC4\xC4  "}});
  write(24, 60,
        {{pc::kBlack, "\xB3 "},
         {pc::kYellow, "["},
         {pc::kWhite, "Alt-C"},
         {pc::kYellow, "] "},
         {pc::kWhite, "Chat"}});
  const std::string name = session.caller.FullName();
  // A name too long to centre is written where the cursor stands, as the PC would.
  const int name_column = 11 - static_cast<int>(name.size() / 2);
  // Example: a 7-character name starts at 11-3 = 8; at 22 characters 11-11 = 0, and column 0 skips
  // the move.
  write(25, name_column >= 1 ? name_column : 0, {{pc::kYellow, name}});
  write(25, 23,
        {{pc::kBlack, "\xB3  "},
         {pc::kWhite, "Time Remaining: "},
         {pc::kYellow, MinutesLeftText(session) + " "},
         {pc::kYellow, " "}});
  std::string baud = session.caller.baud_text;
  // Two known short baud texts are widened for display; a local session shows "Local" whatever the
  // drop file says.
  if (session.local()) {
    baud = "Local";
  } else if (baud == "1920") {
    baud = "19200";
  } else if (baud == "1440") {
    baud = "14400";
  }
  write(25, 48, {{pc::kWhite, "Baud: "}, {pc::kYellow, baud}});
  write(25, 60,
        {{pc::kBlack, "\xB3 "},
         {pc::kYellow, "["},
         {pc::kWhite, "Alt-X"},
         {pc::kYellow, "] "},
         {pc::kWhite, "Exit Chat"}});
}

void SetLineDelays(Session& session) {
  struct Pacing {
    const char* baud_text;
    int anim_delay;
    int bar_delay;
  };
  static constexpr Pacing kPacing[] = {
      {"1200", 2, 15},  {"2400", 15, 65}, {"9600", 45, 85}, {"1920", 45, 85},
      {"3840", 45, 85}, {"1440", 50, 90}, {"0 BA", 50, 80},
  };
  // A socket or standard-I/O caller has no line speed: paced as the fastest line known.
  constexpr std::string_view kFastestLine = "3840";
  const std::string_view baud =
      session.os.line.HandedOver() ? kFastestLine : std::string_view(session.caller.baud_text);
  // No match leaves both delays as they were; each baud text appears once, so at most one row
  // applies.
  for (const Pacing& p : kPacing) {
    if (baud == p.baud_text) {
      session.anim_delay = p.anim_delay;
      session.bar_delay = p.bar_delay;
    }
  }
}

}  // namespace zandrel
