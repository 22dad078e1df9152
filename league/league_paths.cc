/*
 * Derives every league path from a board's node folder; it only joins names and never reads or
 * creates anything on disk.
 */
#include "league/league_paths.h"

namespace zandrel::league {

LeaguePaths::LeaguePaths(const std::filesystem::path& node_folder)
    : node(node_folder),
      folder(node_folder / "league"),
      board_key(folder / "board.key"),
      coordinator_key(folder / "coordinator.key"),
      draft(folder / "draft.zlf"),
      league_file(folder / "league.zlf"),
      settings(folder / "league.conf"),
      state(folder / "league.state"),
      lock(folder / "league.lck"),
      sequence(folder / "sequence"),
      log(folder / "league.log"),
      not_sent(folder / "not-sent"),
      bad(folder / "bad") {}

// Builds the whole LeaguePaths just to return its state path.
std::filesystem::path LeagueStatePath(const std::filesystem::path& node_folder) {
  return LeaguePaths(node_folder).state;
}

}  // namespace zandrel::league
