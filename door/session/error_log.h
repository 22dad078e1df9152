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

inline constexpr char kErrorLogName[] = "zandrel.log";

}  // namespace zandrel
