#include "door/session/key_input.h"

#include <cctype>

#include "door/session/chat_window.h"
#include "door/session/error_log.h"
#include "door/session/player_panel.h"
#include "door/session/session.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {
constexpr uint8_t kAltC = 46;
constexpr int kInactivityLimit = 5;

bool InputWaiting(Session& session) {
  return session.os.keyboard.KeyWaiting() || !session.os.serial.RxBufferEmpty();
}

[[noreturn]] void DisconnectForInactivity(Session& session) {
  SendAt(session, pc::kRed, pc::kGrey, 8, 46, "Disconnected due to Inactivity");
  session.os.clock.Delay(3000);
  SendText(session, kClearToGreyOnBlack);
  EndProgram(0);
}

void WaitForInput(Session& session) {
  session.os.waiter.Wait(MillisToNextMinute(session.os.clock.Now()));
}
}  // namespace

std::string PollKey(Session& session) {
  std::string key;
  if (!session.os.serial.RxBufferEmpty()) key = UpperCased(session.os.serial.ReadByte());
  if (session.os.keyboard.KeyWaiting()) {
    const uint8_t code = session.os.keyboard.ReadKey();
    key = UpperCased(code);
    // Only the sysop's keyboard has extended keys; a zero byte from the line is a plain key.
    if (code == 0) session.ext_key = session.os.keyboard.ReadKey();
  }
  return key;
}

std::string UpperCased(uint8_t code) {
  return std::string(1, static_cast<char>(code >= 'a' && code <= 'z' ? code - 32 : code));
}

std::string GetKeyOneOf(Session& session, std::string_view keys) {
  for (;;) {
    const std::string key = GetKey(session);
    if (key.size() == 1 && keys.find(key[0]) != std::string_view::npos) return key;
  }
}

std::string GetKey(Session& session) {
  Session& s = session;
  s.inactivity_count = 0;
  EndVisitIfCallerGone(session);
  while (!InputWaiting(session)) {
    if (s.practice_mode) {
      // No clock while practising, but a caller who hangs up must not keep the node.
      EndVisitIfCallerGone(session);
    } else {
      ClockTick(session);
      if (s.inactivity_count >= kInactivityLimit) DisconnectForInactivity(session);
    }
    if (!InputWaiting(session)) WaitForInput(session);
  }
  const std::string key = PollKey(session);
  if (s.ext_key == kAltC) {
    ChatWindow(session);
    DrawPlayerPanel(session);
  }
  return key;
}

}  // namespace zandrel
