#pragma once

#include <filesystem>

namespace zandrel::league {

// The league's files in a board's node folder. Everything the league keeps is in the folder
// league/ beside the door's files; only the bulletins stand beside the door's own.
//
//   league/board.key        this board's secret key (mode 0600)
//   league/coordinator.key  the coordinator's secret key, on the coordinator's board only
//   league/draft.zlf        the coordinator's member list between `member` commands, unsigned
//   league/league.zlf       the signed league file this board holds
//   league/league.conf      this board's settings (its address, bulletin paths, ...)
//   league/league.state     the league state: every member's snapshots; the door reads it
//   league/league.lck       held while any of the above is read to be rewritten
//   league/sequence         the last sequence number this board sent
//   league/league.log       one line for every file refused, and what the commands did
//   league/not-sent         the closed month send last logged that it sent nothing for
//   league/bad/             refused files, moved here whole
struct LeaguePaths {
  explicit LeaguePaths(const std::filesystem::path& node_folder);

  std::filesystem::path node;
  std::filesystem::path folder;
  std::filesystem::path board_key;
  std::filesystem::path coordinator_key;
  std::filesystem::path draft;
  std::filesystem::path league_file;
  std::filesystem::path settings;
  std::filesystem::path state;
  std::filesystem::path lock;
  std::filesystem::path sequence;
  std::filesystem::path log;
  std::filesystem::path not_sent;
  std::filesystem::path bad;
};

// The league state's path in a node folder: the door shows a league page when it is there.
std::filesystem::path LeagueStatePath(const std::filesystem::path& node_folder);

}  // namespace zandrel::league
