// ftn: where this board's mailer keeps its folders, so that send and toss use them.

#include <filesystem>

#include "league/command_table.h"
#include "league/hub_files.h"
#include "league/league_lock.h"
#include "league/mailer_link.h"
#include "league/settings.h"
#include "league/signed_text.h"
#include "league/state_file.h"
#include "platform/files.h"

namespace zandrel::league {

namespace {

namespace fs = std::filesystem;

// The folder an option names, made absolute (the mailer reads the spool's paths from its own
// folder); CommandError when it is no folder.
fs::path FolderOption(const Invocation& invocation, std::string_view option) {
  const fs::path folder = invocation.Option(option);
  // The folder must already exist; the only folder created before this check is the spool, which
  // the caller makes first.
  if (!fs::is_directory(folder)) {
    throw CommandError{kUnusable, std::string(option) + " " + folder.string() + ": not a folder"};
  }
  // lexically_normal drops "." and ".." parts without touching the disk: "../mail/./out" run from
  // /bbs/league becomes /bbs/mail/out.
  return fs::absolute(folder).lexically_normal();
}

int DefaultZone(const LeaguePaths& paths, const Invocation& invocation) {
  // A zone given on the command line wins over the board's own address and must lie between 1 and
  // kLargestFtnNumber.
  if (const std::string zone = invocation.Option("--default-zone"); !zone.empty()) {
    const std::optional<long long> number = ParseNumber(zone, 1, kLargestFtnNumber);
    if (!number) throw CommandError{kUnusable, "--default-zone takes a zone number"};
    return static_cast<int>(*number);
  }
  // Without --default-zone the zone comes from the address kept in the settings, which a board has
  // only after joining.
  const std::optional<FtnAddress> own =
      ParseFtnAddress(Settings::Read(paths.settings).Get(kAddressSetting));
  if (!own) {
    throw CommandError{kUnusable,
                       "--default-zone is needed: this board has no address yet (join first)"};
  }
  return own->zone;
}

int SetMailerFolders(CommandContext& context, const Invocation& invocation) {
  const LeaguePaths& paths = context.paths;
  // Both required options are checked for presence before either folder is tested, so leaving one
  // out gives the usage message rather than a "not a folder" error.
  if (invocation.Option("--outbound").empty() || invocation.Option("--inbound").empty()) {
    throw CommandError{kUnusable, "ftn needs --outbound DIR and --inbound DIR"};
  }
  MailerSettings settings;
  settings.outbound = FolderOption(invocation, "--outbound");
  settings.secure_inbound = FolderOption(invocation, "--inbound");
  // The non-secure inbound is optional; when it is left out, the field keeps the value
  // MailerSettings is built with.
  if (!invocation.Option("--insecure-inbound").empty()) {
    settings.insecure_inbound = FolderOption(invocation, "--insecure-inbound");
  }
  if (const std::string flavour = invocation.Option("--flavour"); !flavour.empty()) {
    const std::optional<Flavour> parsed = ParseFlavour(flavour);
    if (!parsed) throw CommandError{kUnusable, "--flavour takes normal, crash or hold"};
    settings.flavour = *parsed;
  }
  settings.default_zone = DefaultZone(paths, invocation);
  const std::string spool = invocation.Option("--spool");
  // The spool is created before FolderOption tests it, so both the default spool and a new given
  // path pass the folder check.
  fs::create_directories(spool.empty() ? paths.folder / "spool" : fs::path(spool));
  settings.spool = spool.empty() ? fs::absolute(paths.folder / "spool").lexically_normal()
                                 : FolderOption(invocation, "--spool");

  // The lock is taken only after every option has been checked, so a bad option never waits on
  // another league program.
  LeagueLock lock(paths);
  ReplaceFile(MailerSettingsPath(paths), FormatMailerSettings(settings));
  // The members joined with the league file of their invitation: the hub sends them only
  // newer ones.
  const std::optional<LeagueState> state = ReadStateFile(paths.state);
  HubFiles hub(paths);
  // Only when no mark exists yet, so a later ftn run never moves an existing mark.
  if (state && hub.LeagueSerialSent() == 0) hub.MarkLeagueSent(state->league.serial);
  // Prints what was written, so the sysop sees the absolute paths and the zone that was chosen.
  context.out << FormatMailerSettings(settings);
  return kDone;
}

constexpr Command kFtnCommands[] = {
    {"ftn",
     "--outbound DIR --inbound DIR [--insecure-inbound DIR] [--flavour normal|crash|hold] "
     "[--spool DIR] [--default-zone N]",
     "the mailer's outbound (of the default zone) and secure inbound: send queues for the hub "
     "there and toss reads from there; the spool (league/spool) must be a folder the mailer "
     "may delete files in",
     0,
     0,
     {"--outbound", "--inbound", "--insecure-inbound", "--flavour", "--spool", "--default-zone"},
     SetMailerFolders},
};

}  // namespace

// The span views the static table, which lives for the whole program.
std::span<const Command> FtnCommands() { return kFtnCommands; }

}  // namespace zandrel::league
