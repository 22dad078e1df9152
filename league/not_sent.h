#pragma once

#include "league/board_send.h"
#include "league/command_table.h"

namespace zandrel::league {

// What send does when this board's packet fails a check: one line in league/league.log (and
// on stderr) naming it, and exit code kRefused. A player file still in a month closed across
// the league fails so on every run until the board's next game, and the timer runs send every
// ten minutes: that is logged once for each month (league/not-sent keeps which), and a later
// run says "not sent: month YYYY-MM closed (logged already)" on stdout only.
int ReportNotSent(CommandContext& context, const SentPacket& sent);

}  // namespace zandrel::league
