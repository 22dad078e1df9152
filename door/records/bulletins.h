#pragma once

#include <string>
#include <vector>

#include "door/records/player_record.h"
#include "door/records/winners.h"
#include "door/session/terminal.h"

namespace zandrel {

struct Session;

// The two bulletins the BBS shows its users: the month's top ten, last month's winner and
// the month's highest game. Both are rewritten whole at every farewell, at the paths of the
// node's configuration (relative paths from the door's directory). Ending::kNone when they
// are written; kCallerGone or kStopRequested when the wait for the standings lock was given
// up, and neither is written.
Ending WriteBulletins(Session& session);

// The ANSI bulletin: the high-score frame with the values placed into it.
std::string AnsiBulletin(const ScreenArt& frame, const std::vector<PlayerRecord>& records,
                         const WinnerRecord& winner);
// The plain-text bulletin: the same values in box characters, no control sequences.
std::string PlainBulletin(const std::vector<PlayerRecord>& records, const WinnerRecord& winner);

}  // namespace zandrel
