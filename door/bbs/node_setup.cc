#include "door/bbs/node_setup.h"

#include <string>

#include "door/bbs/drop_file.h"
#include "door/door.h"
#include "door/session/startup_error.h"
#include "nodecfg/text_lines.h"
#include "platform/files.h"

namespace zandrel {

namespace {
constexpr char kQuote = '"';

uint16_t SpeedFromLockedRate(const std::string& locked_rate, const std::string& baud_text,
                             bool& set) {
  static constexpr const char* kLockedRates[] = {"1200", "2400", "4800", "9600", "19200", "38400"};
  set = true;
  for (const char* rate : kLockedRates) {
    if (locked_rate == rate) return static_cast<uint16_t>(std::stoul(rate));
  }
  if (locked_rate == "NO") {
    // Four characters hold the caller's speed, so the fast ones lose their last digit.
    if (baud_text == "1440") return 14400;
    if (baud_text == "1920") return 19200;
    if (baud_text == "3840") return 38400;
    return static_cast<uint16_t>(ValueOf(baud_text));
  }
  set = false;
  return 0;
}
}  // namespace

void ReadNodeConfig(Door& door, std::string_view node_text) {
  const std::string name = NodeConfigFileName(node_text);
  const auto content = ReadWholeFile(ResolveNoCase(door.os.directory, name));
  if (!content) {
    const std::string shown = "Zandrel" + std::string(node_text) + ".cfg";
    FailStartup(door, {"Error #1..." + std::string(1, kQuote) + shown + kQuote +
                           " bad or missing! Please check",
                       "for " + shown + " in the current path and/or run " + kQuote +
                           "Rulkcfg.exe" + kQuote + " first."});
  }
  door.node = ParseNodeConfig(*content);
}

void ReadDropFile(Door& door) {
  if (DropFileName(door.node.userfile_type).empty()) return;
  const auto content = ReadWholeFile(ResolveNoCase(door.os.directory, door.node.drop_file_path));
  if (!content) {
    FailStartup(door, {"Error #2 - " + door.node.drop_file_path + " invalid or missing. ",
                       "Please check path given in Rulkcfg.exe"});
  }
  door.caller = ParseDropFile(door.node.userfile_type, *content);
}

void OpenCallerLine(Door& door) {
  SerialPort& line = door.os.serial;
  const std::string& port = door.node.com_port_text;
  if (!door.local() && port.size() == 4 && port.starts_with("COM") && port[3] >= '1' &&
      port[3] <= '4') {
    // A port that does not open shows up as a lost carrier at the first output.
    line.Open(static_cast<uint16_t>(port[3] - '0'));
  }
  line.SetFormat(0, 1);
  bool set_speed = false;
  const uint16_t speed =
      SpeedFromLockedRate(door.node.locked_rate, door.caller.baud_text, set_speed);
  if (set_speed) line.SetSpeed(speed);
  line.ClearRxBuffer();
  line.ClearTxBuffer();
}

void LoadNodeSetup(Door& door, std::string_view node_text) {
  ReadNodeConfig(door, node_text);
  ReadDropFile(door);
  OpenCallerLine(door);
}

}  // namespace zandrel
