/*
 * Reads the board's mailer settings from its league folder, builds the league's outbound spool
 * from them, and works out which addresses a board's files go to. A settings file that is absent
 * throws a CommandError telling the operator to run ftn first; one that cannot be read or parsed
 * throws a FileError naming the path. Both routing functions use only the league file's hub and
 * member list.
 */
#include "league/mailer_link.h"

#include "league/carried_names.h"
#include "league/command_table.h"
#include "platform/guarded_files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace {

constexpr size_t kLargestMailerSettings = 16 * 1024;

}  // namespace

std::filesystem::path MailerSettingsPath(const LeaguePaths& paths) {
  return paths.folder / "mailer.conf";
}

MailerSettings ReadMailerSettingsOf(const LeaguePaths& paths) {
  const std::filesystem::path path = MailerSettingsPath(paths);
  const BoundedRead read = ReadFileAtMost(path, kLargestMailerSettings);
  if (read.outcome == BoundedRead::Outcome::kMissing) {
    throw CommandError{kUnusable,
                       "no mailer folders are set up: zandrel-league ftn comes first, or give "
                       "the folder (send --to DIR, the send-to setting, toss DIR)"};
  }
  if (read.outcome != BoundedRead::Outcome::kRead) {
    throw FileError(path.string(), "cannot be read as the mailer settings");
  }
  std::string error;
  const std::optional<MailerSettings> settings = ParseMailerSettings(read.bytes, &error);
  if (!settings) throw FileError(path.string(), error.c_str());
  return *settings;
}

OutboundSpool SpoolOf(const MailerSettings& settings) {
  return OutboundSpool(settings.spool, {settings.outbound, settings.default_zone, settings.flavour},
                       IsCarriedFileName);
}

std::vector<FtnAddress> Destinations(const LeagueFile& league, const FtnAddress& own) {
  if (own != league.hub) return {league.hub};
  return MembersBut(league, own);
}

std::vector<FtnAddress> MembersBut(const LeagueFile& league, const FtnAddress& sender) {
  std::vector<FtnAddress> members;
  for (const Member& member : league.members) {
    // The hub is left out even when it is listed as a member. So on the hub Destinations never
    // includes its own address, and a hub never forwards a sender's file back to that sender.
    if (member.address != sender && member.address != league.hub) {
      members.push_back(member.address);
    }
  }
  return members;
}

}  // namespace zandrel::league
