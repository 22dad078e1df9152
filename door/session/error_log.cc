#include "door/session/error_log.h"

#include <algorithm>
#include <csignal>

#include "door/door.h"
#include "door/session/date_time_text.h"
#include "door/session/terminal.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "platform/signals.h"

namespace zandrel {

namespace {
std::string ShadedBar() {
  std::string bar = "  ";
  const std::pair<int, char> runs[] = {{4, '\xB0'}, {5, '\xB1'}, {5, '\xB2'}, {7, '\xDB'},
                                       {5, '\xB2'}, {5, '\xB1'}, {4, '\xB0'}};
  for (const auto& [count, shade] : runs) bar.append(static_cast<size_t>(count), shade);
  return bar;
}
}  // namespace

void AppendErrorLogBlock(Door& door, std::string_view event_line, std::string_view detail_line) {
  MakeDateText(door);
  MakeTimeText(door);
  std::string block;
  for (const std::string& line :
       {std::string("  Zandrel On-Line Game error checking  "), std::string(event_line),
        "       On " + door.session.today_text + "  At " + door.session.clock_text,
        std::string(detail_line), ShadedBar()}) {
    block += line + "\r\n";
  }
  AppendToFile(ResolveNoCase(door.os.directory, kErrorLogName), block);
}

void LogFileError(Door& door, const FileError& error) {
  AppendErrorLogBlock(door, "        file error: door ended        ",
                      "    " + std::string(error.what()));
}

void TellCallerOfFileError(Door& door, const FileError& error) {
  // Without a carrier the text would only end the program as a lost call, hiding the error.
  if (!door.local() && !door.os.serial.CarrierDetected()) return;
  const std::string file = std::filesystem::path(error.path()).filename().string();
  SendText(door, std::string(kClearToGreyOnBlack) + "Zandrel has to stop (" + file + ": " +
                     error.problem() + ").\r\n");
}

namespace {
std::string ByCaller(const Door& door) {
  return "           by " + door.caller.first_name + " " + door.caller.last_name;
}

void AppendCarrierLossBlock(Door& door) {
  AppendErrorLogBlock(door, "          carrier dropped!!           ", ByCaller(door));
}

// The event line's text in the middle of its 38 characters, as the fixed event lines stand.
std::string EventLine(const std::string& text) {
  constexpr size_t kWidth = 38;
  const size_t left = text.size() < kWidth ? (kWidth - text.size()) / 2 : 0;
  std::string line = std::string(left, ' ') + text;
  line.resize(std::max(kWidth, line.size()), ' ');
  return line;
}
}  // namespace

void LogCarrierLoss(Door& door) {
  AppendCarrierLossBlock(door);
  EndProgram(0);
}

void EndVisitIfCallerGone(Door& door) {
  if (HangupSeen() || (!door.local() && !door.os.serial.CarrierDetected())) LogCarrierLoss(door);
  if (TerminationRequested()) EndForSignal();
}

void LogEndBySignal(Door& door, int signal_number) {
  if (signal_number == SIGHUP || HangupSeen()) {
    AppendCarrierLossBlock(door);
  } else {
    AppendErrorLogBlock(
        door, EventLine("host ended the visit: " + SignalName(signal_number)),
        "           caller: " + door.caller.first_name + " " + door.caller.last_name);
  }
}

}  // namespace zandrel
