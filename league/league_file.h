#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/ftn/ftn_address.h"
#include "league/keys.h"

namespace zandrel::league {

// The league file: who plays, made and signed by the coordinator. A board holds the newest it
// has seen; a newer one (higher serial, same coordinator key) replaces it. Its text:
//
//   league-file := "zandrel-league league 1" LF
//                  "league " number LF          1..999999
//                  "name " text LF              the league's name, 1..40 bytes
//                  "epoch " number LF           raised when the coordinator restarts the game
//                  "serial " number LF          raised with every file published
//                  "coordinator " public-key LF
//                  "hub " address LF            the coordinator's board, where members send
//                  "members " count LF          0..500
//                  member{count}
//                  signature                    the coordinator's key, over all above
//   member      := "member " address " " public-key " " board-name LF
//   board-name  := 1..30 bytes to the end of the line; a control byte reads as "?"
//
// The coordinator's draft between `member` commands is the same text without the signature.
inline constexpr size_t kLargestLeagueFile = 128 * 1024;
inline constexpr std::string_view kLeagueFileVersionLine = "zandrel-league league 1";
inline constexpr size_t kMostMembers = 500;
inline constexpr size_t kLongestLeagueName = 40;
inline constexpr size_t kLongestBoardName = 30;

struct Member {
  FtnAddress address;
  PublicKey key{};
  std::string board;
  bool operator==(const Member&) const = default;
};

struct LeagueFile {
  long long number = 0;
  std::string name;
  long long epoch = 1;
  long long serial = 0;
  PublicKey coordinator{};
  FtnAddress hub;
  std::vector<Member> members;  // in the order the coordinator added them
  bool operator==(const LeagueFile&) const = default;

  const Member* FindMember(const FtnAddress& address) const;
};

std::string LeagueFileBody(const LeagueFile& league);
std::string SignedLeagueFile(const LeagueFile& league, const SecretKey& coordinator);

// The body read by the grammar; nullopt when it breaks it.
std::optional<LeagueFile> ParseLeagueFileBody(std::string_view body);

// The league file once `coordinator` verifies its signature and the file names that same key
// as its coordinator; failed_check says which check it failed.
struct LeagueFileReading {
  std::optional<LeagueFile> league;
  std::string failed_check;
};
LeagueFileReading VerifiedLeagueFile(std::string_view file, const PublicKey& coordinator);

// True when the file begins as a league file does (and not as a packet).
bool LooksLikeLeagueFile(std::string_view file);

// "<league>_league_<serial>.zlf".
std::string LeagueFileName(const LeagueFile& league);
inline constexpr std::string_view kLeagueFileExtension = ".zlf";

}  // namespace zandrel::league
