#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/ftn/ftn_address.h"
#include "league/keys.h"
#include "league/utc_time.h"

namespace zandrel::league {

// A packet is one board's whole month: every later packet replaces every earlier one of
// that board and month, so a lost packet is healed by the next and a duplicate or a late one
// changes nothing. Its text (see signed_text.h for lines and the signature):
//
//   packet   := "zandrel-league packet 1" LF     the grammar's version
//               "league " number LF             the league number, 1..999999
//               "epoch " number LF              the league's game epoch, 1..999999
//               "from " address LF              the sending board, zone:net/node[.point]
//               "month " YYYY "-" MM LF         the month of the board's player file
//               "sequence " number LF           grows with every packet the board sends
//               "made " YYYY-MM-DDTHH:MM:SSZ LF when it was made, UTC
//               "players " count LF             0..99
//               player{count}
//               signature                       the sending board's key, over all above
//   player   := "player " total " " high " " average " " days " " games " " date " " name LF
//   total    := 0..29700    high, average := 0..300    days := 0..31    games := 0..99
//   date     := MM-DD-YYYY                      the player's last game
//   name     := 1..25 bytes to the end of the line; a control byte reads as "?"
//
// Numbers are decimal without leading zeros. A file is at most kLargestPacket bytes; the
// largest packet of 99 players is under 8 KB.
inline constexpr size_t kLargestPacket = 16 * 1024;
inline constexpr std::string_view kPacketVersionLine = "zandrel-league packet 1";
inline constexpr size_t kMostPlayersInPacket = 99;
inline constexpr long long kLargestLeagueNumber = 999999;
inline constexpr long long kLargestSequence = 999999999999999999LL;

struct PlayerLine {
  std::string name;
  std::string last_date;  // MM-DD-YYYY
  long total = 0;
  int high = 0;
  int average = 0;
  int days = 0;
  int games = 0;
  bool operator==(const PlayerLine&) const = default;
};

struct Packet {
  long long league = 0;
  long long epoch = 0;
  FtnAddress from;
  LeagueMonth month;
  long long sequence = 0;
  int64_t made = 0;  // UTC seconds
  std::vector<PlayerLine> players;
  bool operator==(const Packet&) const = default;
};

// A "player" line as the grammar above writes it (LF included), and its value read back.
std::string PlayerLineText(const PlayerLine& player);
std::optional<PlayerLine> ParsePlayerLine(std::string_view value);

// The packet's lines without the signature, and the signed file.
std::string PacketBody(const Packet& packet);
std::string SignedPacket(const Packet& packet, const SecretKey& key);

// What a packet says before its signature is checked, read only to find the key to check it
// with: nothing of it is believed until VerifiedPacket succeeds.
struct PacketClaim {
  long long league = 0;
  long long epoch = 0;
  FtnAddress from;
};

// The packet's reading, or the check it failed.
struct PacketReading {
  std::optional<Packet> packet;
  std::string failed_check;
};

// The version, league, epoch and sender lines at the head of the file; nullopt when they
// are not there as the grammar says.
std::optional<PacketClaim> ClaimOfPacket(std::string_view file);
// The whole packet once `key` verifies its signature, read by the grammar above.
PacketReading VerifiedPacket(std::string_view file, const PublicKey& key);

// "<league>_<zone>-<net>-<node>-<point>_<sequence>.zlp": unique for every packet sent, and
// made only from checked numbers.
std::string PacketFileName(const Packet& packet);
inline constexpr std::string_view kPacketExtension = ".zlp";

}  // namespace zandrel::league
