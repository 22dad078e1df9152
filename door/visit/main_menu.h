#pragma once

namespace zandrel {

struct Door;

// Start a game, high scores, instructions with practice throws, or quit. Never returns.
[[noreturn]] void RunMainMenu(Door& door);

}  // namespace zandrel
