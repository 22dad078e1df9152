/*
 * Appends five-line event blocks to zandrel.log and tells a caller who is still connected about
 * the file error that ends the visit.
 */
#include "door/session/error_log.h"

#include "door/session/date_time_text.h"
#include "door/session/session.h"
#include "door/session/terminal.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {
// Two spaces, then seven runs totalling 35 bytes: 37 characters in all.
std::string ShadedBar() {
  std::string bar = "  ";
  const std::pair<int, char> runs[] = {{4, '\xB0'}, {5, '\xB1'}, {5, '\xB2'}, {7, '\xDB'},
                                       {5, '\xB2'}, {5, '\xB1'}, {4, '\xB0'}};
  for (const auto& [count, shade] : runs) bar.append(static_cast<size_t>(count), shade);
  return bar;
}
}  // namespace

void AppendErrorLogBlock(Session& session, std::string_view event_line,
                         std::string_view detail_line) {
  // Both calls come before the block is built, since its date line reads today_text and
  // clock_text.
  MakeDateText(session);
  MakeTimeText(session);
  std::string block;
  // The date line comes out as "       On 03-07-1996  At 09:05" when the clock reads 9:05.
  for (const std::string& line :
       {std::string("  Zandrel On-Line Game error checking  "), std::string(event_line),
        "       On " + session.today_text + "  At " + session.clock_text, std::string(detail_line),
        ShadedBar()}) {
    block += line + "\r\n";
  }
  // The log's name is matched in the door's directory regardless of case.
  AppendToFile(ResolveNoCase(session.os.directory, kErrorLogName), block);
}

void LogFileError(Session& session, const FileError& error) {
  // The event line stays fixed at 38 characters; the detail line is the error's own text, indented
  // four spaces.
  AppendErrorLogBlock(session, "        file error: door ended        ",
                      "    " + std::string(error.what()));
}

void TellCallerOfFileError(Session& session, const FileError& error) {
  // Without a carrier the text would only end the program as a lost call, hiding the error.
  if (!session.local() && !session.os.line.CarrierDetected()) return;
  // Only the file name is shown to the caller, not its directory.
  const std::string file = std::filesystem::path(error.path()).filename().string();
  SendText(session, std::string(kClearToGreyOnBlack) + "Zandrel has to stop (" + file + ": " +
                        error.problem() + ").\r\n");
}

}  // namespace zandrel
