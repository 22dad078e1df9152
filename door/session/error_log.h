#pragma once

#include <string>
#include <string_view>

namespace zandrel {

struct Session;
class FileError;

// zandrel.log: five-line blocks, one per event, appended for ever:
//   "  Zandrel On-Line Game error checking  "
//   the event line (38 characters)
//   "       On MM-DD-YYYY  At HH:MM"
//   the detail line
//   a shaded bar
// Lines end in CR LF. A log that cannot be written is passed over in silence.
void AppendErrorLogBlock(Session& session, std::string_view event_line,
                         std::string_view detail_line);

// Records a file error that ends the visit.
void LogFileError(Session& session, const FileError& error);

// Tells a caller still on the line, in one line on a cleared screen, that a file error ends
// the visit.
void TellCallerOfFileError(Session& session, const FileError& error);

// Records the lost call and ends the program (exit code 0), without a word on the screen.
[[noreturn]] void LogCarrierLoss(Session& session);

// Ends the visit as a lost call when the caller is gone: the line's carrier dropped, or the
// door got SIGHUP, which ends a local visit the same way.
void EndVisitIfCallerGone(Session& session);

inline constexpr char kErrorLogName[] = "zandrel.log";

}  // namespace zandrel
