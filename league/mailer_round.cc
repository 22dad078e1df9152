/*
 * Carries league files through the board's FTN mailer in both directions. SendThroughMailer makes
 * a packet only when the players changed, writes a copy to the spool for each destination, keeps a
 * copy on the hub, removes the file from outgoing/, and then queues the spool. TossFromMailer logs
 * league files that came in unsecured, tosses the carried files from the secure inbound, and on
 * the hub runs the hub round into the same spool before queuing it. Both read the mailer settings
 * before the joined state, so a board without mailer folders is told about that first.
 */
#include "league/mailer_round.h"

#include <algorithm>

#include "league/board_send.h"
#include "league/carried_names.h"
#include "league/ftn/secure_inbound.h"
#include "league/hub_round.h"
#include "league/league_log.h"
#include "league/mailer_link.h"
#include "league/not_sent.h"
#include "league/settings.h"
#include "league/state_file.h"
#include "league/toss.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace fs = std::filesystem;

namespace {

struct Board {
  LeagueState state;
  FtnAddress own;
};

Board JoinedBoard(const LeaguePaths& paths) {
  std::optional<LeagueState> state = ReadStateFile(paths.state);
  const std::optional<FtnAddress> own =
      ParseFtnAddress(Settings::Read(paths.settings).Get(kAddressSetting));
  // If either the state file or the address setting is missing, the board counts as not joined.
  // Both are needed before anything is sent or tossed.
  if (!state || !own) {
    throw CommandError{kUnusable,
                       "this board has joined no league: zandrel-league join comes first"};
  }
  return {std::move(*state), *own};
}

// Queues the spool and says what could not be queued; the files stay for the next run.
void QueueSpool(CommandContext& context, const OutboundSpool& spool) {
  for (const SpoolReport& report : spool.QueueAll()) {
    const std::string to = FormatFtnAddress(report.to);
    // A busy destination keeps its files spooled and the run still ends with kDone. Only a count
    // above zero is printed, so addresses with nothing new stay silent.
    if (report.busy) {
      LogLine(context.paths, context.err, context.now_utc,
              "the mailer is busy with " + to + ": its files stay spooled for the next run");
    } else if (report.newly_queued > 0) {
      context.out << "queued " << report.newly_queued << " files for " << to << "\n";
    }
  }
}

void LogInsecureArrivals(CommandContext& context, const MailerSettings& settings) {
  if (settings.insecure_inbound.empty()) return;
  for (const std::string& name : NewInsecureArrivals(settings.insecure_inbound, IsCarriedFileName,
                                                     context.paths.folder / "insecure.seen")) {
    LogLine(context.paths, context.err, context.now_utc,
            "left alone: " + name +
                " came in the non-secure inbound, from a session without a password");
  }
}

}  // namespace

int SendThroughMailer(CommandContext& context) {
  const LeaguePaths& paths = context.paths;
  const MailerSettings settings = ReadMailerSettingsOf(paths);
  const Board board = JoinedBoard(paths);
  const SentPacket sent =
      SendPacket(paths, paths.folder / "outgoing", context.now_utc, Resend::kOnlyWhenChanged);
  // When a check fails no packet was made, and the run returns here. The spool is not queued at
  // all, so files left waiting from earlier runs also stay where they are.
  if (!sent.failed_check.empty()) return ReportNotSent(context, sent);
  OutboundSpool spool = SpoolOf(settings);
  // The packet last made is still in outgoing/ when the run that made it ended before it was
  // spooled: with the players unchanged no new one comes, so that one goes now.
  const fs::path made =
      sent.unchanged_since.empty() ? sent.path : paths.folder / "outgoing" / sent.unchanged_since;
  // Nothing new was made and the earlier packet is no longer in outgoing/, so an earlier run
  // already spooled it. Only the unchanged line is printed.
  if (!sent.unchanged_since.empty() && !fs::exists(made)) {
    context.out << UnchangedLine(sent);
  } else {
    const std::optional<std::string> bytes = ReadWholeFile(made);
    if (!bytes) throw FileError(made.string(), errno);
    const std::string name = made.filename().string();
    for (const FtnAddress& to : Destinations(board.state.league, board.own)) {
      spool.Put(to, name, *bytes);
    }
    // The hub holds its own packet as well, because Destinations never routes a packet back to the
    // hub.
    if (board.own == board.state.league.hub) HoldOwnPacket(paths, *bytes);
    // The file is removed only after every Put has succeeded. If anything above throws, the packet
    // stays in outgoing/ and the next run sends it as the unchanged one.
    fs::remove(made);
    context.out << "sent " << name << "\n";
  }
  QueueSpool(context, spool);
  return kDone;
}

int TossFromMailer(CommandContext& context) {
  const LeaguePaths& paths = context.paths;
  const MailerSettings settings = ReadMailerSettingsOf(paths);
  const Board board = JoinedBoard(paths);
  LogInsecureArrivals(context, settings);
  std::vector<fs::path> files;
  for (const InboundFile& file : CarriedFilesIn(settings.secure_inbound, IsCarriedFileName)) {
    files.push_back(file.path);
  }
  const TossReport report = TossFiles(paths, files, context.now_utc, context.err);
  using O = TossedFile::Outcome;
  context.out << report.Summary();
  OutboundSpool spool = SpoolOf(settings);
  // On the hub, the round adds forwards and close or league files to this spool before it is
  // queued. On a member, only what the spool already holds is queued.
  if (board.own == board.state.league.hub) RunHubRound(context, report, spool);
  QueueSpool(context, spool);
  // One refused file is enough to make the run exit with kRefused, even when other files were
  // taken.
  return report.Count(O::kRefused) > 0 ? kRefused : kDone;
}

}  // namespace zandrel::league
