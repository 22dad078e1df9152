#pragma once

#include <string>

#include "door/records/player_record.h"
#include "door/session/ending.h"

namespace zandrel {

struct Session;

// rulkwin.dat: last month's winner, two CR LF lines of code page 437 text: the winner's
// name (up to 25 characters) and the month's total with its thousands separator.
struct WinnerRecord {
  std::string name;
  std::string points;
};

// Last month's winner, or why the call ends instead: kCallerGone or kStopRequested when the
// wait for the standings lock was given up.
struct WinnerRead {
  WinnerRecord winner;
  Ending ending = Ending::kNone;
};

// Last month's winner. When the file cannot be opened: "UnKnown" with "000", and the file is
// made again with its placeholder champion (RecreateWinners) under the standings lock.
WinnerRead ReadWinner(Session& session);

// Logs the missing winners file and writes the placeholder champion. The caller holds the
// standings lock.
void RecreateWinners(Session& session);

// Makes the leader of the month that ends last month's winner. The caller holds the
// standings lock.
void WriteWinner(Session& session, const PlayerRecord& leader);

}  // namespace zandrel
