/*
 * Reports a send whose packet failed its check, and returns kRefused on both of its paths. When
 * the failure carries a closed month, that month is logged only once: LoggedAlready keeps the
 * month in the not_sent file, and later runs for the same month print a short line on stdout
 * instead.
 */
#include "league/not_sent.h"

#include <string>

#include "league/league_lock.h"
#include "league/league_log.h"
#include "league/utc_time.h"
#include "platform/files.h"
#include "platform/guarded_files.h"

namespace zandrel::league {

namespace {

constexpr size_t kLargestMark = 64;

// True when the month was logged already; marks it otherwise.
bool LoggedAlready(const LeaguePaths& paths, LeagueMonth month) {
  const std::string mark = FormatMonth(month) + "\n";
  // The lock spans both the read and the replace, so two runs cannot both find no mark and both
  // log.
  LeagueLock lock(paths);
  const BoundedRead read = ReadFileAtMost(paths.not_sent, kLargestMark);
  if (read.outcome == BoundedRead::Outcome::kRead && read.bytes == mark) return true;
  // Any other outcome, such as a different month's mark, rewrites the file, so it holds only the
  // latest month.
  ReplaceFile(paths.not_sent, mark);
  return false;
}

}  // namespace

int ReportNotSent(CommandContext& context, const SentPacket& sent) {
  if (sent.closed_month && LoggedAlready(context.paths, *sent.closed_month)) {
    context.out << "not sent: month " << FormatMonth(*sent.closed_month)
                << " closed (logged already)\n";
    return kRefused;
  }
  LogLine(context.paths, context.err, context.now_utc,
          "not sent: this board's packet fails the check: " + sent.failed_check);
  return kRefused;
}

}  // namespace zandrel::league
