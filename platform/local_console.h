#pragma once

#include <string_view>

#include "platform/screen_model.h"
#include "platform/terminal_output.h"

namespace zandrel {

// The sysop's screen. Write is the stream the caller also gets; the direct writer places
// local-only text (status line, start-up errors) the way the PC's text screen does: it moves
// the cursor but leaves the console's current colors alone.
class LocalConsole {
 public:
  explicit LocalConsole(TerminalOutput& terminal) : terminal_(terminal) {}

  // What the sysop's terminal misses while it does not keep up is dropped; once it has room
  // again it gets the whole screen painted afresh.
  void Write(std::string_view cp437);
  CursorPosition Cursor() const { return model_.cursor(); }
  const ScreenModel& screen() const { return model_; }

  void DirectGoTo(int row, int column);
  void DirectWrite(int foreground, int background, std::string_view cp437);
  void DirectClear();

  // The sysop's terminal as a program should leave it: when the door's screen is still on it
  // (a hang-up, a signal, an error ended the visit), the attributes reset and the cursor on
  // the row below it, so that the shell's prompt does not land in the middle of the picture.
  // A screen the door cleared at its orderly end is left alone.
  void LeaveTidy();

 private:
  void Emit(std::string_view bytes);

  TerminalOutput& terminal_;
  ScreenModel model_;
  bool behind_ = false;  // the terminal missed bytes: it shows less than the model
};

}  // namespace zandrel
