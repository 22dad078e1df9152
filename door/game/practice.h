#pragma once

namespace zandrel {

struct Door;

// The main menu's "I": the instruction pages, four practice throws that count nothing, and the
// menu panel put back.
void RunInstructionsAndPractice(Door& door);

}  // namespace zandrel
