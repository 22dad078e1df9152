#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "door/records/player_record.h"
#include "league/league_paths.h"
#include "league/packet.h"

namespace zandrel::league {

// The packet of a player file: the month of its newest last-played date (the month the door
// keeps), every record of that month, names through the control-byte stand-in. A file with
// no record covers `now`'s UTC month with no players.
Packet PacketOfPlayerFile(const std::vector<PlayerRecord>& records, int64_t now);

// Whether a packet is made when it would carry the same players as the one this board last
// sent for its month (the board's own snapshot): every board already holds that one, and the
// hub re-sends it daily, so only a sysop's explicit send makes it again.
enum class Resend { kOnlyWhenChanged, kAlways };

// Makes this board's packet and writes it, signed with league/board.key, into `folder` under
// its unique name (written whole and renamed into place, so a reader never sees half of it);
// the board's own state takes it too. Reads Zandrel.dat under the door's own standings lock.
// The sequence is one above the last sent, and never below `now` in seconds, so it grows even
// across a lost league folder. The packet's path; FileError when a file cannot be used, and
// a failed_check (the packet is not written) when the player file breaks the league's rules.
// With kOnlyWhenChanged and the same players, nothing is written: `unchanged_since` names the
// packet last sent. A player file still in a month closed across the league fails with
// `closed_month` set to that month: nothing can be sent until the board's next game.
struct SentPacket {
  std::filesystem::path path;
  std::string failed_check;
  std::string unchanged_since;
  std::optional<LeagueMonth> closed_month;
};
SentPacket SendPacket(const LeaguePaths& paths, const std::filesystem::path& folder, int64_t now,
                      Resend resend);

// What send says when nothing was written: "unchanged since NAME: no new packet", its line end
// included.
std::string UnchangedLine(const SentPacket& sent);

}  // namespace zandrel::league
