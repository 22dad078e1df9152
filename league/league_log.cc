#include "league/league_log.h"

#include <string>

#include "door/bbs/visible_text.h"
#include "league/utc_time.h"
#include "platform/files.h"

namespace zandrel::league {

void LogLine(const LeaguePaths& paths, std::ostream& err, int64_t now, std::string_view line) {
  // File names from an inbox are another's choice: no control byte reaches a terminal.
  const std::string visible = VisibleText(line);
  err << "zandrel-league: " << visible << "\n";
  AppendToFile(paths.log, FormatUtc(now) + " " + visible + "\n");
}

}  // namespace zandrel::league
