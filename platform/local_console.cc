/*
 * Passes every byte for the sysop's screen through Emit, which feeds the screen model before the
 * terminal, so the model holds the whole picture even while the terminal drops bytes; the direct
 * writers and LeaveTidy take their colors and cells from that model.
 */
#include "platform/local_console.h"

#include <string>

#include "platform/pc_color.h"

namespace zandrel {

void LocalConsole::Emit(std::string_view bytes) {
  model_.Feed(bytes);
  if (!behind_) {
    // A Put that takes only part of the bytes leaves the terminal behind until it has room for a
    // repaint.
    behind_ = !terminal_.Put(bytes);
  } else if (terminal_.HasRoom()) {
    // CAN ends whatever control sequence the dropped bytes broke off.
    behind_ = !terminal_.Put("\x18" + model_.Repaint());
  }
}

void LocalConsole::Write(std::string_view cp437) { Emit(cp437); }

void LocalConsole::DirectGoTo(int row, int column) {
  Emit("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void LocalConsole::DirectWrite(int foreground, int background, std::string_view cp437) {
  // Read before the new colors go in, so that Emit(restore) brings back the console's own colors.
  const std::string restore = model_.AttributeSequence();
  Emit(Rendition(foreground, background));
  Emit(cp437);
  Emit(restore);
}

void LocalConsole::LeaveTidy() {
  bool blank = true;
  for (int row = 1; row <= ScreenModel::kRows && blank; ++row) {
    for (int column = 1; column <= ScreenModel::kColumns && blank; ++column) {
      blank = model_.At(row, column).character == ' ';
    }
  }
  if (!blank) Emit("\x1b[0m\x1b[" + std::to_string(ScreenModel::kRows + 1) + ";1H");
}

void LocalConsole::DirectClear() {
  const std::string restore = model_.AttributeSequence();
  Emit("\x1b[0m\x1b[2J\x1b[H");
  Emit(restore);
}

}  // namespace zandrel
