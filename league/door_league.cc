/*
 * Connects the door to the league. The league page is drawn from the node folder's league state
 * after the high-score pages. After a recorded game, the sending program named in the settings is
 * started detached, and nothing about it reaches the caller.
 */
#include "league/door_league.h"

#include <optional>

#include "door/records/high_score_pages.h"
#include "door/session/session.h"
#include "door/session/terminal.h"
#include "league/league_page.h"
#include "league/league_paths.h"
#include "league/settings.h"
#include "league/state_file.h"
#include "platform/detached_program.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace {

std::optional<LeagueState> HeldState(const std::filesystem::path& node_folder) {
  try {
    return ReadStateFile(LeagueStatePath(node_folder));
  } catch (const FileError&) {
    // A damaged league is the league tool's to report; the caller's visit goes on.
    return std::nullopt;
  }
}

}  // namespace

Ending ShowLeaguePage(Session& session) {
  const std::optional<LeagueState> state = HeldState(session.os.directory);
  if (!state) return Ending::kNone;
  // The standings list is erased before the league cells are drawn on the same frame.
  EraseStandingsList(session);
  for (const PageCell& cell : LeaguePageCells(RankLeague(*state))) {
    SendAt(session, cell.foreground, cell.background, cell.row, cell.column, cell.text);
  }
  return WaitForEnterOnPage(session);
}

void SendAfterRecordedGame(const std::filesystem::path& node_folder) {
  std::string program;
  try {
    // A damaged settings file surfaces as FileError and is swallowed; an empty door-sends value
    // means no sending.
    program = Settings::Read(LeaguePaths(node_folder).settings).Get(kDoorSendsSetting);
  } catch (const FileError&) {
    return;
  }
  if (program.empty()) return;
  StartDetachedProgram(program, {"send"}, node_folder);
}

}  // namespace zandrel::league
