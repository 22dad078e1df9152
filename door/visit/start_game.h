#pragma once

namespace zandrel {

struct Door;

// The main menu's "S": the games of this visit (or straight to make-up days when the caller
// has played today), the make-up days, the end prompt. Never returns.
[[noreturn]] void StartGame(Door& door);

}  // namespace zandrel
