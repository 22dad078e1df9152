#include "door/session/chat_window.h"

#include <string>

#include "door/session/hang_up.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kTopRow = 13, kBottomRow = 21;
constexpr int kLeftColumn = 26, kFullColumn = 77;
constexpr uint8_t kAltX = 45;
constexpr uint8_t kCarriageReturn = 13, kBackspace = 8;

struct Side {
  const char* color;   // the rendition of what this side types
  int new_line_color;  // foreground after Enter
};
constexpr Side kCaller{"0;30;47", pc::kBlack};
constexpr Side kSysop{"0;1;33;47", pc::kYellow};

void ClearWindow(Session& session) {
  for (int row = kTopRow; row <= kBottomRow; ++row) {
    SendAt(session, pc::kWhite, pc::kGrey, row, kLeftColumn, std::string(52, ' '));
  }
}

// A control character from the caller is shown in caret notation, so that nothing the caller
// sends can drive the sysop's terminal.
std::string Shown(uint8_t byte, bool from_caller) {
  if (from_caller && byte != kCarriageReturn && byte != kBackspace && (byte < 32 || byte == 127)) {
    return std::string("^") + static_cast<char>(byte == 127 ? '?' : byte + 64);
  }
  return std::string(1, static_cast<char>(byte));
}

class Chat {
 public:
  explicit Chat(Session& session) : session_(session) {}

  void Echo(uint8_t byte, const Side& side, bool from_caller) {
    last_char_ = byte;
    SendText(session_, Rendition(side.color) + Shown(byte, from_caller));
    const CursorPosition at = session_.os.console.Cursor();
    if (byte == kCarriageReturn) {
      ended_row_ = at.row;
      SetColorAt(session_, side.new_line_color, pc::kGrey, at.row + 1, kLeftColumn);
    } else if (byte == kBackspace) {
      if (at.column > kLeftColumn) {
        SendText(session_, Rendition(side.color) + " " + std::string(kCsi) + "1D");
      } else {
        SendAt(session_, pc::kWhite, pc::kGrey, at.row, kLeftColumn, " \b");
      }
    }
  }

  void EndFullOrFinishedLine() {
    const CursorPosition at = session_.os.console.Cursor();
    const bool row_full = at.column >= kFullColumn;
    const bool entered_on_last_row = last_char_ == kCarriageReturn && ended_row_ == kBottomRow;
    if (!row_full && !entered_on_last_row) return;
    if (entered_on_last_row || at.row == kBottomRow) {
      ClearWindow(session_);
      SetColorAt(session_, pc::kWhite, pc::kGrey, kTopRow, kLeftColumn);
      ended_row_ = 0;
    } else {
      ended_row_ = at.row;
      SetColorAt(session_, pc::kYellow, pc::kGrey, at.row + 1, kLeftColumn);
    }
  }

 private:
  Session& session_;
  uint8_t last_char_ = 0;
  int ended_row_ = 0;
};

// The caller has gone: the sysop reads why the chat ended (nothing can reach the caller now),
// and the visit ends as any lost call does.
Ending EndChatForLostCarrier(Session& session) {
  session.caller_gone = true;
  const CursorPosition at = session.os.console.Cursor();
  session.os.console.DirectGoTo(at.row < kBottomRow ? at.row + 1 : kTopRow, kLeftColumn);
  session.os.console.DirectWrite(4, 7, "The caller has hung up: carrier lost.");
  return Ending::kCallerGone;
}

}  // namespace

Ending ChatWindow(Session& session) {
  const SavedCursor cursor = RememberCursor(session);
  SendAt(session, pc::kLightGreen, pc::kGrey, 12, 45, " Chat Window ");
  ClearWindow(session);
  SetColorAt(session, pc::kBlack, pc::kGrey, kTopRow, kLeftColumn);
  Chat chat(session);
  while (session.ext_key != kAltX) {
    // A write that found the caller gone has said nothing to the sysop; the carrier test here
    // tells why the chat ends.
    if (session.caller_gone) return Ending::kCallerGone;
    if (!session.local() && !session.os.line.CarrierDetected()) {
      return EndChatForLostCarrier(session);
    }
    bool typed = false;
    if (!session.os.line.RxBufferEmpty()) {
      chat.Echo(session.os.line.ReadByte(), kCaller, true);
      typed = true;
    }
    if (session.os.keyboard.KeyWaiting()) {
      const uint8_t key = session.os.keyboard.ReadKey();
      if (key == 0) session.ext_key = session.os.keyboard.ReadKey();
      chat.Echo(key, kSysop, false);
      typed = true;
    }
    chat.EndFullOrFinishedLine();
    // No clock runs during the chat, so the wait is only for the next key.
    if (!typed && session.ext_key != kAltX &&
        session.os.waiter.Wait(60000) == InputWaiter::WaitResult::kStopRequested) {
      return Ending::kStopRequested;
    }
  }
  ClearWindow(session);
  SendAt(session, pc::kWhite, pc::kGrey, 12, 45, std::string(13, '\xC4'));
  RestoreCursor(session, cursor);
  return session.caller_gone ? Ending::kCallerGone : Ending::kNone;
}

}  // namespace zandrel
