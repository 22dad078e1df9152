#pragma once

namespace zandrel {

struct GameState;
struct Session;

// The main menu's "I": the instruction pages, four practice throws that count nothing, and the
// menu panel put back.
void RunInstructionsAndPractice(Session& session, GameState& game);

}  // namespace zandrel
