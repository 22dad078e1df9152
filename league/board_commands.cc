// join, send, toss, status, set: a member board's side of the league.

#include <filesystem>

#include "door/bbs/visible_text.h"
#include "league/board_send.h"
#include "league/command_table.h"
#include "league/keys.h"
#include "league/league_bulletins.h"
#include "league/league_file.h"
#include "league/league_lock.h"
#include "league/league_log.h"
#include "league/mailer_round.h"
#include "league/not_sent.h"
#include "league/settings.h"
#include "league/signed_text.h"
#include "league/state_file.h"
#include "league/status.h"
#include "league/toss.h"
#include "platform/files.h"
#include "platform/guarded_files.h"

namespace zandrel::league {

namespace {

namespace fs = std::filesystem;

// A board without a state file has joined no league, so every command needing one stops here with
// kUnusable.
LeagueState JoinedState(const LeaguePaths& paths) {
  std::optional<LeagueState> state = ReadStateFile(paths.state);
  if (!state) {
    throw CommandError{kUnusable,
                       "this board has joined no league: zandrel-league join comes first"};
  }
  return *state;
}

// Arguments are checked, and board.key read, before the lock is taken, so a bad argument or
// missing key fails with nothing written. Under the lock, an existing state file means a league is
// already joined.
int Join(CommandContext& context, const Invocation& invocation) {
  const LeaguePaths& paths = context.paths;
  const fs::path file = invocation.arguments[0];
  const std::optional<PublicKey> coordinator = ParsePublicKeyText(invocation.arguments[1]);
  if (!coordinator) throw CommandError{kUnusable, "not the coordinator's public key (ed25519:...)"};
  const std::optional<FtnAddress> address = ParseFtnAddress(invocation.arguments[2]);
  if (!address) throw CommandError{kUnusable, "not an FTN address (zone:net/node[.point])"};
  const PublicKey own_key = ReadSecretKeyFile(paths.board_key).public_key();
  LeagueLock lock(paths);
  if (fs::exists(paths.state)) {
    throw CommandError{kUnusable,
                       "this board has joined a league already; newer league files "
                       "come in with toss"};
  }
  // Any outcome other than kRead is a usage error, not a refusal.
  const BoundedRead read = ReadFileAtMost(file, kLargestLeagueFile);
  if (read.outcome != BoundedRead::Outcome::kRead) {
    throw CommandError{kUnusable, file.string() + ": cannot be read as a league file"};
  }
  // A file failing verification is logged and answered with kRefused, and nothing is written.
  const LeagueFileReading reading = VerifiedLeagueFile(read.bytes, *coordinator);
  if (!reading.league) {
    LogLine(paths, context.err, context.now_utc,
            "refused " + file.filename().string() + ": " + reading.failed_check);
    return kRefused;
  }
  const Member* member = reading.league->FindMember(*address);
  // The league must list this address with this board's own key; a listing under another key is
  // refused as well.
  if (!member || member->key != own_key) {
    LogLine(paths, context.err, context.now_utc,
            "refused " + file.filename().string() + ": it does not list " +
                FormatFtnAddress(*address) + " with this board's key");
    return kRefused;
  }
  // The state file, whose existence marks a joined board, is written last, so a failure before it
  // leaves join free to run again.
  Settings settings = Settings::Read(paths.settings);
  settings.Set(kAddressSetting, FormatFtnAddress(*address));
  settings.Write(paths.settings);
  ReplaceFile(paths.league_file, read.bytes);
  // The new state holds only the verified league; the other fields start empty.
  const LeagueState state{*reading.league, {}, std::nullopt, std::nullopt, {}};
  WriteStateFile(paths.state, state);
  WriteLeagueBulletins(paths, settings, state);
  context.out << "joined league " << state.league.number << " \"" << state.league.name << "\" as "
              << FormatFtnAddress(*address) << " " << member->board << "\n";
  return kDone;
}

int Send(CommandContext& context, const Invocation& invocation) {
  // The folder comes from --to, then from the send-to setting, else the packet goes through the
  // mailer. A folder from the setting still resends only when the players changed.
  std::string to = invocation.Option("--to");
  // A folder named on the command line is a sysop's explicit send: the packet is made again.
  const Resend resend = to.empty() ? Resend::kOnlyWhenChanged : Resend::kAlways;
  if (to.empty()) to = Settings::Read(context.paths.settings).Get(kSendToSetting);
  if (to.empty()) return SendThroughMailer(context);
  // A relative folder is the node folder's, as the door runs send there.
  const fs::path folder = fs::path(to).is_absolute() ? fs::path(to) : context.paths.node / to;
  const SentPacket sent = SendPacket(context.paths, folder, context.now_utc, resend);
  // A failed check means nothing was written. A non-empty unchanged_since means nothing was
  // needed, which still exits kDone.
  if (!sent.failed_check.empty()) return ReportNotSent(context, sent);
  if (!sent.unchanged_since.empty()) {
    context.out << UnchangedLine(sent);
    return kDone;
  }
  context.out << sent.path.string() << "\n";
  return kDone;
}

int Toss(CommandContext& context, const Invocation& invocation) {
  // With no folder, the mailer's inbound is tossed. Otherwise the exit is kRefused if any file was
  // refused, even when others were taken.
  if (invocation.arguments.empty()) return TossFromMailer(context);
  const fs::path inbox = invocation.arguments[0];
  if (!fs::is_directory(inbox)) throw CommandError{kUnusable, inbox.string() + ": not a folder"};
  const TossReport report =
      TossFiles(context.paths, LeagueFilesIn(inbox), context.now_utc, context.err);
  using O = TossedFile::Outcome;
  context.out << report.Summary();
  return report.Count(O::kRefused) > 0 ? kRefused : kDone;
}

int Status(CommandContext& context, const Invocation& invocation) {
  const LeagueState state = JoinedState(context.paths);
  // -1 stays when --silent-days is not given.
  int silent_days = -1;
  if (const std::string days = invocation.Option("--silent-days"); !days.empty()) {
    const std::optional<long long> parsed = ParseNumber(days, 0, 3650);
    if (!parsed) throw CommandError{kUnusable, "--silent-days takes 0 to 3650"};
    silent_days = static_cast<int>(*parsed);
  }
  const std::string fingerprint =
      Fingerprint(ReadSecretKeyFile(context.paths.board_key).public_key());
  const std::vector<MemberStatus> members = MembersStatus(state, context.now_utc, silent_days);
  context.out << StatusReport(state, fingerprint, members);
  // The whole report is printed first. Only the first silent member is named on err, and the exit
  // becomes kRefused.
  for (const MemberStatus& m : members) {
    if (m.silent) {
      context.err << "zandrel-league: " << FormatFtnAddress(m.member.address)
                  << " has been silent longer than " << silent_days << " days\n";
      return kRefused;
    }
  }
  return kDone;
}

int Set(CommandContext& context, const Invocation& invocation) {
  // The folder is made so settings can be set before join.
  fs::create_directories(context.paths.folder);
  LeagueLock lock(context.paths);
  Settings settings = Settings::Read(context.paths.settings);
  if (invocation.arguments.empty()) {
    for (const SettingRow& row : SettingRows()) {
      context.out << row.key << " " << settings.Get(row.key) << "\n";
    }
    return kDone;
  }
  const std::string& key = invocation.arguments[0];
  // A missing value becomes empty, which the help text says restores the default. Set returns
  // false when the key or the value is not accepted.
  const std::string value = invocation.arguments.size() > 1 ? invocation.arguments[1] : "";
  if (!settings.Set(key, value)) {
    // The key is echoed through VisibleText, so control bytes in the argument are not printed as
    // they are.
    throw CommandError{kUnusable, "no setting " + VisibleText(key) + " takes that value"};
  }
  settings.Write(context.paths.settings);
  return kDone;
}

// Each row gives the name, usage, help, least and most argument count, accepted options and
// handler.
constexpr Command kBoardCommands[] = {
    {"join",
     "FILE COORDINATOR-KEY ADDRESS",
     "joins the league of the league file FILE, signed by the coordinator's key given with the "
     "invitation, as the member at ADDRESS",
     3,
     3,
     {},
     Join},
    {"send",
     "[--to DIR]",
     "writes this board's packet of its player file's month into DIR (or the send-to "
     "setting's folder), or else queues it in the mailer's outbound (see ftn) for the hub; "
     "the hub's for every member",
     0,
     0,
     {"--to"},
     Send},
    {"toss",
     "[DIR]",
     "reads the packets and league files in DIR, or in the mailer's secure inbound (see ftn), "
     "into the league state; on the hub also forwards, re-sends and closes months",
     0,
     1,
     {},
     Toss},
    {"status",
     "[--silent-days N]",
     "the league, this board's key fingerprint and every member's newest packet; exit code 1 "
     "when a member has been silent longer than N days",
     0,
     0,
     {"--silent-days"},
     Status},
    {"set",
     "[KEY [VALUE]]",
     "lists the settings, or sets one (an empty VALUE puts back its default)",
     0,
     2,
     {},
     Set},
};

}  // namespace

std::span<const Command> BoardCommands() { return kBoardCommands; }

}  // namespace zandrel::league
