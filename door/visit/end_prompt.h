#pragma once

namespace zandrel {

struct Door;

// "See High Scores [Y/n]", then the high scores if wanted, the farewell, and the end.
[[noreturn]] void RunEndPrompt(Door& door);

}  // namespace zandrel
