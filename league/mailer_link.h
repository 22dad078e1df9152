#pragma once

#include <filesystem>
#include <vector>

#include "league/ftn/ftn_address.h"
#include "league/ftn/mailer_settings.h"
#include "league/ftn/outbound_spool.h"
#include "league/league_file.h"
#include "league/league_paths.h"

namespace zandrel::league {

// league/mailer.conf: where this board's mailer keeps its folders, set by `zandrel-league ftn`.
std::filesystem::path MailerSettingsPath(const LeaguePaths& paths);

// The board's mailer settings; CommandError (exit code 2) when `ftn` has not been run, FileError
// when the file is damaged.
MailerSettings ReadMailerSettingsOf(const LeaguePaths& paths);

// The league's spool in the mailer's outbound; only carried file names go into it.
OutboundSpool SpoolOf(const MailerSettings& settings);

// Where this board's own files go: a member sends to the hub only, the hub to every member.
std::vector<FtnAddress> Destinations(const LeagueFile& league, const FtnAddress& own);

// Every member but `sender` and the hub: where the hub forwards what `sender` sent.
std::vector<FtnAddress> MembersBut(const LeagueFile& league, const FtnAddress& sender);

}  // namespace zandrel::league
