#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/close_record.h"
#include "league/league_paths.h"
#include "league/league_state.h"
#include "league/packet.h"

namespace zandrel::league {

// What the hub keeps to forward and re-send, in league/hub/:
//
//   held/<zone>-<net>-<node>-<point>_<YYYY-MM>/<packet name>   the newest packet of each
//                                                               board and month not closed,
//                                                               as received
//   held/close/<close record name>                              the newest close record
//   resent                                                      the last daily re-send, UTC
//   league-sent                                                 the serial of the league file
//                                                               last sent to the members
//
// Folder and file names are made from the checked numbers of verified files only.
class HubFiles {
 public:
  explicit HubFiles(const LeaguePaths& paths);

  // Keeps the packet's bytes as the newest of its board and month, in place of the one before.
  void HoldPacket(const Packet& packet, std::string_view bytes);
  void HoldClose(const CloseRecord& record, std::string_view bytes);
  // Drops the packets of months the state holds no snapshot of any more, and of months closed:
  // every board refuses those, so they are re-sent no more.
  void DropOldMonths(const LeagueState& state);

  struct Held {
    std::string name;
    std::string bytes;
  };
  // Every packet and close record held, in name order.
  std::vector<Held> AllHeld() const;

  // True when no re-send was made in the last day.
  bool ResendDue(int64_t now) const;
  void MarkResent(int64_t now);

  // 0 when none was sent yet.
  long long LeagueSerialSent() const;
  void MarkLeagueSent(long long serial);

 private:
  std::filesystem::path folder_;
  std::filesystem::path held_;
};

}  // namespace zandrel::league
