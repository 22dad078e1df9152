#pragma once

namespace zandrel {

struct GameState;
struct Session;

// The remark on the ball just scored and, where the frame calls for one, a remark on the frame,
// each addressed to the caller, held 3.5 seconds and erased. Carries a split left by a first
// ball to the remark on the second.
void ShowComment(Session& session, GameState& game);

// Blanks the rows where remarks appear.
void ClearCommentArea(Session& session);

}  // namespace zandrel
