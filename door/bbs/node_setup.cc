/*
 * Turns the files read at start into the session's node and caller, then opens the serial line
 * they describe. LoadNodeSetup runs first, because OpenSerialLine reads the port name, the locked
 * rate and the caller's speed text from the session that LoadNodeSetup fills. The two speed
 * helpers turn the configured locked rate into the speed given to the driver. When that rate is
 * "NO", they use the caller's speed text instead.
 */
#include "door/bbs/node_setup.h"

#include <string>

#include "door/line/serial_driver.h"
#include "door/session/error_log.h"
#include "door/session/session.h"
#include "door/session/startup_error.h"
#include "nodecfg/drop_file_names.h"
#include "nodecfg/text_lines.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {
constexpr char kQuote = '"';

// A speed text as the drop file gives it: the number at its start when a blank follows it
// ("300 " from a "300 BAUD" line), otherwise the whole text as a number.
uint32_t SpeedOfText(const std::string& text) {
  // This is the index of the first non-digit: 0 when the text starts with a blank or a letter, and
  // npos when the text is all digits.
  const size_t digits = text.find_first_not_of("0123456789");
  // "300 " gives 3 with a blank at that index, so only "300" is read. " 300" gives 0 and "30x "
  // has an 'x' there, so each of these is read whole.
  if (digits > 0 && digits != std::string::npos && text[digits] == ' ') {
    return static_cast<uint32_t>(ValueOf(text.substr(0, digits)));
  }
  return static_cast<uint32_t>(ValueOf(text));
}

uint32_t SpeedFromLockedRate(const std::string& locked_rate, const std::string& baud_text,
                             bool& set) {
  static constexpr const char* kLockedRates[] = {"1200", "2400", "4800", "9600", "19200", "38400"};
  // Four characters hold the caller's speed, so the fast ones lose their last digits.
  static constexpr std::pair<const char*, uint32_t> kCutSpeeds[] = {
      {"1440", 14400}, {"1920", 19200}, {"3840", 38400}, {"5760", 57600}, {"1152", 115200}};
  // set stays true for a listed rate and for "NO". Only another locked rate leaves the driver's
  // speed untouched.
  set = true;
  for (const char* rate : kLockedRates) {
    // The match must be exact, so "2400 " and "14400" match nothing and set no speed.
    if (locked_rate == rate) return static_cast<uint32_t>(std::stoul(rate));
  }
  if (locked_rate == "NO") {
    for (const auto& [text, speed] : kCutSpeeds) {
      // The cut texts are checked before the general parse, so "1920" gives 19200 and not 1920.
      if (baud_text == text) return speed;
    }
    return SpeedOfText(baud_text);
  }
  set = false;
  return 0;
}
}  // namespace

std::optional<std::string> LoadNodeSetup(Session& session, const NodeFiles& files) {
  if (!files.node) {
    // The name comes from the session's node text and not from the files, so "03" is shown as
    // Zandrel03.cfg, keeping its leading zero.
    const std::string shown = "Zandrel" + session.node_text + ".cfg";
    return ShowStartupProblem(session, {"Error #1..." + std::string(1, kQuote) + shown + kQuote +
                                            " bad or missing! Please check",
                                        "for " + shown + " in the current path and/or run " +
                                            kQuote + "Rulkcfg.exe" + kQuote + " first."});
  }
  // The configuration is stored before the drop-file checks, so the session keeps it even when the
  // drop file then fails.
  session.node = *files.node;
  // A BBS type with no drop file name leaves the session's caller as it was, and the door starts
  // with no problem reported.
  if (DropFileName(files.drop_file.type).empty()) return std::nullopt;
  if (!files.caller) {
    return ShowStartupProblem(session,
                              {"Error #2 - " + files.drop_file.path + " invalid or missing. ",
                               "Please check path given in Rulkcfg.exe"});
  }
  session.caller = *files.caller;
  return std::nullopt;
}

void OpenSerialLine(Session& session, SerialDriver& driver) {
  const std::string& port = session.node.com_port_text;
  // Only the exact names COM1 to COM4 open a port. A local caller, or any other name, skips the
  // open, but the driver is still given the format and speed below.
  if (!session.local() && port.size() == 4 && port.starts_with("COM") && port[3] >= '1' &&
      port[3] <= '4') {
    // The digit after "COM" is passed as the port number 1-4. Only kNoUart is fatal here; any
    // other result goes on to the format and speed.
    if (driver.Open(static_cast<uint16_t>(port[3] - '0')) == SerialOpenResult::kNoUart) {
      // Not a caller who hung up: the sysop has a device to fix.
      const SerialOpenFailure failure = driver.LastOpenFailure();
      const FileError error(failure.device, failure.error);
      // The block is written to the log before the throw, so the sysop's record exists even if the
      // exception ends the program.
      AppendErrorLogBlock(session, "      Serial port will not open!      ", error.what());
      throw error;
    }
  }
  driver.SetFormat(0, 1);
  bool set_speed = false;
  const uint32_t speed =
      SpeedFromLockedRate(session.node.locked_rate, session.caller.baud_text, set_speed);
  if (set_speed) driver.SetSpeed(speed);
  driver.ClearTxBuffer();
}

}  // namespace zandrel
