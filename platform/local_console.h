#pragma once

#include <string_view>

#include "platform/screen_model.h"
#include "platform/terminal_output.h"

namespace zandrel {

// The sysop's screen. Write is the stream the caller also gets; the direct writer places
// local-only text (status line, start-up errors) the way the PC's text screen does: it moves
// the cursor but leaves the console's current colours alone.
class LocalConsole {
 public:
  explicit LocalConsole(TerminalOutput& terminal) : terminal_(terminal) {}

  void Write(std::string_view cp437);
  CursorPosition Cursor() const { return model_.cursor(); }
  const ScreenModel& screen() const { return model_; }

  void DirectGoTo(int row, int column);
  void DirectWrite(int foreground, int background, std::string_view cp437);
  void DirectClear();

 private:
  void Emit(std::string_view bytes);

  TerminalOutput& terminal_;
  ScreenModel model_;
};

}  // namespace zandrel
