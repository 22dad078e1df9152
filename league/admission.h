#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "league/league_state.h"

namespace zandrel::league {

// What one file from the inbox did to the league state.
struct Admission {
  enum class Taken { kNothing, kPacket, kLeagueFile, kCloseRecord };
  Taken taken = Taken::kNothing;
  // A packet, league file or close record the state holds already, the very file taken before
  // (the hub's daily re-send, a second delivery): nothing is taken and nothing is wrong with it.
  bool already_held = false;
  // The check the file failed, as the log names it; empty when it was taken or held already.
  std::string failed_check;
  // Who a taken packet came from, and its sequence: the file's identity for forwarding.
  FtnAddress from;
  long long sequence = 0;
};

// A month may start at most this far ahead of the toss's clock: boards east of UTC begin
// their month before UTC does.
inline constexpr int64_t kMonthClockSlack = 24 * 60 * 60;

// Checks every byte of a packet or league file against the state before anything of it is
// believed, in this order: version, league number, epoch, member's address, the member's
// (or coordinator's) signature, grammar, month not closed, month not ahead of `now` (UTC
// seconds) by more than a day, sequence (or serial) newer than the one held (the packet or
// league file held itself is already_held, any other one not newer is refused), plausibility. A
// packet that passes replaces its board's snapshot of its month; a league file that passes
// replaces the league; a close record (month_close.h) closes its month.
// The state changes only when the file is taken.
Admission Admit(LeagueState& state, std::string_view file, int64_t now);

// The admission of a file refused by `check`, and of one held already.
Admission Refused(std::string check);
Admission AlreadyHeld();

}  // namespace zandrel::league
