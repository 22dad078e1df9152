#pragma once

#include <filesystem>

#include "platform/clock.h"
#include "platform/input_waiter.h"
#include "platform/keyboard.h"
#include "platform/local_console.h"

namespace zandrel {

struct RulkcfgServices {
  LocalConsole& console;
  Keyboard& keyboard;
  InputWaiter& waiter;
  Clock& clock;
  std::filesystem::path directory;  // where zandrel<N>.cfg goes; empty for the current one
};

// The sysop's whole run: the backdrop, the eight questions, zandrel<N>.cfg written, the
// success line for two seconds, the screen scrolled away and the closing line. A file that
// cannot be written throws FileError before the success line is shown.
void RunRulkcfg(RulkcfgServices& services);

}  // namespace zandrel
