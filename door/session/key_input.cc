#include "door/session/key_input.h"

#include "door/session/chat_window.h"
#include "door/session/hang_up.h"
#include "door/session/message_box.h"
#include "door/session/player_panel.h"
#include "door/session/session.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"
#include "platform/signals.h"

namespace zandrel {

namespace {
constexpr uint8_t kAltC = 46;
constexpr int kInactivityLimit = 5;
// Without the clock nothing changes with the minute; the line is looked at this often for a
// carrier that dropped without waking the wait.
constexpr int kCarrierCheckMs = 1000;

// What a key wait does besides waiting.
struct WatchRules {
  bool sysop_keys;  // extended keys, and Alt-C opens the chat
  bool clock_runs;  // the clock ticks, with its inactivity count
  ClockScreen screen;
};

WatchRules RulesOf(KeyWatch watch) {
  switch (watch) {
    case KeyWatch::kSession:
      return {true, true, ClockScreen::kNoGame};
    case KeyWatch::kGame:
      return {true, true, ClockScreen::kGame};
    case KeyWatch::kPractice:
      return {true, false, ClockScreen::kNoGame};
    case KeyWatch::kCallerOnly:
      break;
  }
  return {false, false, ClockScreen::kNoGame};
}

bool InputWaiting(Session& session) {
  return session.os.keyboard.KeyWaiting() || !session.os.line.RxBufferEmpty();
}

// An extended local key brings its scan code along; only a wait that watches the sysop's keys
// keeps it. During a game the time is looked at too: a caller who types ahead never lets the
// wait and its tick run.
KeyEvent TakeKey(Session& session, const WatchRules& rules) {
  std::string key;
  if (!session.os.line.RxBufferEmpty()) key = UpperCased(session.os.line.ReadByte());
  if (session.os.keyboard.KeyWaiting()) {
    const uint8_t code = session.os.keyboard.ReadKey();
    key = UpperCased(code);
    // Only the sysop's keyboard has extended keys; a zero byte from the line is a plain key.
    if (code == 0) {
      const uint8_t scan = session.os.keyboard.ReadKey();
      if (rules.sysop_keys) session.ext_key = scan;
    }
  }
  if (rules.clock_runs && !key.empty() && TimeIsUp(session, rules.screen)) {
    return {{}, Ending::kTimeUp};
  }
  return {key, Ending::kNone};
}

// What ends the wait before a key comes, if anything: the clock's time-up, five minutes
// without a key, or a caller gone.
Ending WatchWhileWaiting(Session& session, const WatchRules& rules) {
  if (!rules.clock_runs) return NoteIfCallerGone(session) ? Ending::kCallerGone : Ending::kNone;
  const Ending ending = ClockTick(session, rules.screen);
  if (ending != Ending::kNone) return ending;
  return session.inactivity_count >= kInactivityLimit ? Ending::kInactive : Ending::kNone;
}
}  // namespace

KeyEvent PollKey(Session& session, KeyWatch watch) { return TakeKey(session, RulesOf(watch)); }

std::string UpperCased(uint8_t code) {
  return std::string(1, static_cast<char>(code >= 'a' && code <= 'z' ? code - 32 : code));
}

KeyEvent GetKeyOneOf(Session& session, std::string_view keys, KeyWatch watch) {
  for (;;) {
    KeyEvent event = GetKey(session, watch);
    if (!event.IsKey()) return event;
    if (event.key.size() == 1 && keys.find(event.key[0]) != std::string_view::npos) return event;
  }
}

KeyEvent GetKey(Session& session, KeyWatch watch) {
  const WatchRules rules = RulesOf(watch);
  session.inactivity_count = 0;
  if (TerminationRequested()) return {{}, Ending::kStopRequested};
  if (NoteIfCallerGone(session)) return {{}, Ending::kCallerGone};
  while (!InputWaiting(session)) {
    const Ending ending = WatchWhileWaiting(session, rules);
    if (ending != Ending::kNone) return {{}, ending};
    if (InputWaiting(session)) break;
    const int wait_ms =
        rules.sysop_keys ? MillisToNextMinute(session.os.clock.Now()) : kCarrierCheckMs;
    if (session.os.waiter.Wait(wait_ms) == InputWaiter::WaitResult::kStopRequested) {
      return {{}, Ending::kStopRequested};
    }
  }
  const KeyEvent event = TakeKey(session, rules);
  if (event.IsKey() && rules.sysop_keys && session.ext_key == kAltC) {
    const Ending ending = ChatWindow(session);
    if (ending != Ending::kNone) return {{}, ending};
    RedrawPlayerPanel(session);
  }
  return event;
}

void ShowInactivityNotice(Session& session) {
  ShowMessage(session, {{8, 46, pc::kRed, "Disconnected due to Inactivity"}});
  session.os.clock.Delay(3000);
  SendText(session, kClearToGreyOnBlack);
}

}  // namespace zandrel
