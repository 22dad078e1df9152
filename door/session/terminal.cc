#include "door/session/terminal.h"

#include "door/session/door.h"
#include "door/session/error_log.h"

namespace zandrel {

namespace {
constexpr const char* kForeground[8] = {"30", "34", "32", "36", "31", "35", "33", "37"};
constexpr const char* kBackground[8] = {";40m", ";44m", ";42m", ";46m",
                                        ";41m", ";45m", ";43m", ";47m"};
}  // namespace

void SendText(Door& door, std::string_view text) {
  door.os.console.Write(text);
  EndVisitIfCallerGone(door);
  if (!door.local()) door.os.serial.SendText(text);
}

std::string ColorAt(int foreground, int background, int row, int column) {
  std::string text(kCsi);
  if (foreground == 8) {
    text += "1;30";
  } else {
    text += foreground < 8 ? "0;" : "1;";
    text += kForeground[foreground & 7];
  }
  text += kBackground[background & 7];
  text += kCsi;
  text += std::to_string(row) + ";" + std::to_string(column) + "H";
  return text;
}

void SetColorAt(Door& door, int foreground, int background, int row, int column) {
  SendText(door, ColorAt(foreground, background, row, column));
}

void SendArt(Door& door, const ScreenArt& art) {
  for (const std::string& piece : art) SendText(door, piece);
}

SavedCursor RememberCursor(Door& door) {
  const CursorPosition at = door.os.console.Cursor();
  return SavedCursor{at.row, at.column};
}

void RestoreCursor(Door& door, SavedCursor saved) {
  SetColorAt(door, 0, 6, saved.row, saved.column);
}

}  // namespace zandrel
