#pragma once

#include "league/command_table.h"

namespace zandrel::league {

// `send` without --to: this board's packet, spooled and queued in the mailer's outbound for
// the hub (on the hub: for every member), with whatever is still waiting in the spool.
int SendThroughMailer(CommandContext& context);

// `toss` without a folder: the carried files in the mailer's secure inbound are tossed (binkd's
// clash copies too); league files in the non-secure inbound are logged once and left there.
// On the hub this also forwards every packet taken to every other member, sends a newer
// league file to every member, closes a league month whose grace period is over and, once a
// day, re-sends every member the newest packet held of every board; then queues the spool.
int TossFromMailer(CommandContext& context);

}  // namespace zandrel::league
