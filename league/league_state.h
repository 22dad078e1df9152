#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/league_file.h"
#include "league/packet.h"

namespace zandrel::league {

// One board's month as its newest packet told it.
struct Snapshot {
  FtnAddress board;
  LeagueMonth month;
  long long sequence = 0;
  int64_t made = 0;
  std::vector<PlayerLine> players;
  bool operator==(const Snapshot&) const = default;
};

// Last month's league champion, set when a month is closed across the league.
struct Champion {
  LeagueMonth month;
  long total = 0;
  FtnAddress board;
  std::string name;
  bool operator==(const Champion&) const = default;
};

// What a board knows of its league: the league file it holds and every member's snapshots of
// the newest month held and the month before it (older ones are dropped). The state is
// written whole by the toss and read by the door's league page. Its text, from which nothing
// about the toss's own time or order can be learnt, so that the same packets in any order
// give the same bytes:
//
//   state    := "zandrel-league state 1" LF
//               league-file-body             the held league file's lines, no signature
//               "snapshots " count LF
//               snapshot{count}              ordered by board address, then month
//               [ "champion " YYYY-MM " " total " " address " " name LF ]
//               [ "closed " YYYY-MM [ " " digest ] LF ]
//                                            the newest month the coordinator closed, and the
//                                            digest (keys.h Digest) of the close record that
//                                            closed it; a state written before boards kept the
//                                            digest has none
//   snapshot := "snapshot " address " " YYYY-MM " " sequence " " made " " count LF
//               player{count}                as in a packet
inline constexpr std::string_view kStateVersionLine = "zandrel-league state 1";
// 500 members, two months of 99 players each, and room to spare.
inline constexpr size_t kLargestState = 16 * 1024 * 1024;

struct LeagueState {
  LeagueFile league;
  std::vector<Snapshot> snapshots;
  std::optional<Champion> champion;
  // No snapshot of this month or an earlier one is taken any more.
  std::optional<LeagueMonth> closed;
  // The digest of the close record of `closed`, so that the same record delivered again is
  // known as held; empty when none is known.
  std::string close_digest;
  bool operator==(const LeagueState&) const = default;

  const Snapshot* Find(const FtnAddress& board, LeagueMonth month) const;
  // The newest month any snapshot covers; nullopt with no snapshot.
  std::optional<LeagueMonth> NewestMonth() const;
  // Puts the snapshot in its place, replacing the one of its board and month, and drops
  // what has become older than the month before the newest.
  void Hold(Snapshot snapshot);
  // Drops the snapshots of boards that are no longer members, or members under another key.
  void AdoptLeague(const LeagueFile& league);
};

std::string FormatLeagueState(const LeagueState& state);
std::optional<LeagueState> ParseLeagueState(std::string_view text);

}  // namespace zandrel::league
