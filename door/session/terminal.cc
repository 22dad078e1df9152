/*
 * Builds the ANSI sequences the door sends and routes every write through SendText: the sysop's
 * console first, then a carrier check, then the caller's line when the session is remote. ColorAt
 * joins a rendition and a cursor move into one string, so SetColorAt, SendAt and RestoreCursor
 * each cost a single SendText and a single carrier check.
 */
#include "door/session/terminal.h"

#include "door/session/hang_up.h"
#include "door/session/session.h"
#include "platform/pc_color.h"

namespace zandrel {

void SendText(Session& session, std::string_view text) {
  // Once the caller is gone, nothing reaches either screen.
  if (session.caller_gone) return;
  session.os.console.Write(text);
  // The check follows the local write, so the sysop still sees the text that found the caller
  // gone; even an empty text makes one check.
  if (NoteIfCallerGone(session)) return;
  if (!session.local()) session.os.line.SendText(text);
}

std::string CursorTo(int row, int column) {
  return std::string(kCsi) + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string Rendition(std::string_view parameters) {
  return std::string(kCsi) + std::string(parameters) + "m";
}

// Unlike the sysop's console, the caller's colors are not reset first: bright colors only
// add the bold attribute.
std::string ColorAt(int foreground, int background, int row, int column) {
  // For example, 14 on 7 at 18;60 gives "1;33;47m" then "18;60H", and 1 on 4 gives "0;34;41m",
  // with no separate reset sequence.
  return Rendition((foreground < 8 ? "0;3" : "1;3") + std::to_string(SwapPcAnsiColor(foreground)) +
                   ";4" + std::to_string(SwapPcAnsiColor(background))) +
         CursorTo(row, column);
}

void SetColorAt(Session& session, int foreground, int background, int row, int column) {
  SendText(session, ColorAt(foreground, background, row, column));
}

void SendAt(Session& session, int foreground, int background, int row, int column,
            std::string_view text) {
  SetColorAt(session, foreground, background, row, column);
  SendText(session, text);
}

void SendArt(Session& session, const ScreenArt& art) {
  for (const std::string& piece : art) SendText(session, piece);
}

SavedCursor RememberCursor(Session& session) {
  const CursorPosition at = session.os.console.Cursor();
  return SavedCursor{at.row, at.column};
}

void RestoreCursor(Session& session, SavedCursor saved) {
  // The color is always black on brown, whatever was current when the cursor was saved.
  SetColorAt(session, pc::kBlack, pc::kBrown, saved.row, saved.column);
}

}  // namespace zandrel
