#include "platform/local_console.h"

#include <string>

namespace zandrel {

namespace {
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Rendition(int foreground, int background) {
  return "\x1b[0;" + std::string(foreground > 7 ? "1;" : "") + "3" +
         std::to_string(kPcToAnsi[foreground & 7]) + ";4" + std::to_string(kPcToAnsi[background & 7]) +
         "m";
}
}  // namespace

void LocalConsole::Emit(std::string_view bytes) {
  model_.Feed(bytes);
  terminal_.Put(bytes);
}

void LocalConsole::Write(std::string_view cp437) { Emit(cp437); }

void LocalConsole::DirectGoTo(int row, int column) {
  Emit("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void LocalConsole::DirectWrite(int foreground, int background, std::string_view cp437) {
  const std::string restore = model_.AttributeSequence();
  Emit(Rendition(foreground, background));
  Emit(cp437);
  Emit(restore);
}

void LocalConsole::DirectClear() {
  const std::string restore = model_.AttributeSequence();
  Emit("\x1b[0m\x1b[2J\x1b[H");
  Emit(restore);
}

}  // namespace zandrel
