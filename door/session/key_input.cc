#include "door/session/key_input.h"

#include <cctype>

#include "door/door.h"
#include "door/session/chat_window.h"
#include "door/session/error_log.h"
#include "door/session/player_panel.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {
constexpr uint8_t kAltC = 46;
constexpr int kInactivityLimit = 5;

bool InputWaiting(Door& door) {
  return door.os.keyboard.KeyWaiting() || !door.os.serial.RxBufferEmpty();
}

[[noreturn]] void DisconnectForInactivity(Door& door) {
  SendAt(door, pc::kRed, pc::kGrey, 8, 46, "Disconnected due to Inactivity");
  door.os.clock.Delay(3000);
  SendText(door, kClearToGreyOnBlack);
  EndProgram(0);
}

void WaitForInput(Door& door) { door.os.waiter.Wait(MillisToNextMinute(door.os.clock.Now())); }
}  // namespace

std::string PollKey(Door& door) {
  std::string key;
  if (!door.os.serial.RxBufferEmpty()) key = UpperCased(door.os.serial.ReadByte());
  if (door.os.keyboard.KeyWaiting()) {
    const uint8_t code = door.os.keyboard.ReadKey();
    key = UpperCased(code);
    // Only the sysop's keyboard has extended keys; a zero byte from the line is a plain key.
    if (code == 0) door.session.ext_key = door.os.keyboard.ReadKey();
  }
  // A caller who types ahead never lets the wait run: the time is looked at here too.
  if (!key.empty() && !door.session.practice_mode) EndCallIfTimeUp(door);
  return key;
}

std::string UpperCased(uint8_t code) {
  return std::string(1, static_cast<char>(code >= 'a' && code <= 'z' ? code - 32 : code));
}

std::string GetKeyOneOf(Door& door, std::string_view keys) {
  for (;;) {
    const std::string key = GetKey(door);
    if (key.size() == 1 && keys.find(key[0]) != std::string_view::npos) return key;
  }
}

std::string GetKey(Door& door) {
  SessionState& s = door.session;
  s.inactivity_count = 0;
  EndVisitIfCallerGone(door);
  while (!InputWaiting(door)) {
    if (s.practice_mode) {
      // No clock while practising, but a caller who hangs up must not keep the node.
      EndVisitIfCallerGone(door);
    } else {
      ClockTick(door);
      if (s.inactivity_count >= kInactivityLimit) DisconnectForInactivity(door);
    }
    if (!InputWaiting(door)) WaitForInput(door);
  }
  const std::string key = PollKey(door);
  if (s.ext_key == kAltC) {
    ChatWindow(door);
    DrawPlayerPanel(door);
  }
  return key;
}

}  // namespace zandrel
