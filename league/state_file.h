#pragma once

#include <filesystem>
#include <optional>

#include "league/league_state.h"

namespace zandrel::league {

// The league state of a node folder; nullopt when there is none (the board has joined no
// league). FileError when the file is there but cannot be read or is damaged: it is left as
// it is for the sysop to look at, never silently replaced by an empty league.
std::optional<LeagueState> ReadStateFile(const std::filesystem::path& path);

// Replaces the state whole (see platform/files.h ReplaceFile); hold the LeagueLock.
void WriteStateFile(const std::filesystem::path& path, const LeagueState& state);

}  // namespace zandrel::league
