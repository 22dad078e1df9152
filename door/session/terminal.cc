#include "door/session/terminal.h"

#include "door/door.h"
#include "door/session/error_log.h"
#include "platform/pc_colour.h"

namespace zandrel {

void SendText(Door& door, std::string_view text) {
  door.os.console.Write(text);
  if (door.local()) return;
  if (!door.os.serial.CarrierDetected()) LogCarrierLoss(door);
  door.os.serial.SendText(text);
}

std::string CursorTo(int row, int column) {
  return std::string(kCsi) + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string Rendition(std::string_view parameters) {
  return std::string(kCsi) + std::string(parameters) + "m";
}

// Unlike the sysop's console, the caller's colours are not reset first: bright colours only
// add the bold attribute.
std::string ColorAt(int foreground, int background, int row, int column) {
  return Rendition((foreground < 8 ? "0;3" : "1;3") + std::to_string(SwapPcAnsiColour(foreground)) +
                   ";4" + std::to_string(SwapPcAnsiColour(background))) +
         CursorTo(row, column);
}

void SetColorAt(Door& door, int foreground, int background, int row, int column) {
  SendText(door, ColorAt(foreground, background, row, column));
}

void SendAt(Door& door, int foreground, int background, int row, int column,
            std::string_view text) {
  SetColorAt(door, foreground, background, row, column);
  SendText(door, text);
}

void SendArt(Door& door, const ScreenArt& art) {
  for (const std::string& piece : art) SendText(door, piece);
}

SavedCursor RememberCursor(Door& door) {
  const CursorPosition at = door.os.console.Cursor();
  return SavedCursor{at.row, at.column};
}

void RestoreCursor(Door& door, SavedCursor saved) {
  SetColorAt(door, pc::kBlack, pc::kBrown, saved.row, saved.column);
}

}  // namespace zandrel
