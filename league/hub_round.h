#pragma once

#include <string_view>

#include "league/command_table.h"
#include "league/ftn/outbound_spool.h"
#include "league/toss.h"

namespace zandrel::league {

// The hub's part of a toss, under the league lock: every packet the toss took is held and
// spooled, byte for byte as its board signed it, for every member but its board; a league
// file newer than the one last sent goes to every member; every league month whose grace
// period is over is closed with a close record signed by the coordinator, spooled for every
// member; and once a day the league file and every held packet and close record are spooled
// again for every member but the packet's own board, so a member that lost files or joined
// late catches up.
void RunHubRound(CommandContext& context, const TossReport& report, OutboundSpool& spool);

// Holds the hub's own packet for the daily re-send.
void HoldOwnPacket(const LeaguePaths& paths, std::string_view bytes);

}  // namespace zandrel::league
