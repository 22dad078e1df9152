#pragma once

#include <string>
#include <string_view>

#include "door/game/comment_tables.h"

namespace zandrel {

struct GameState;
struct Session;
struct Throw;

// The remark on the ball just thrown and scored and, where the frame calls for one, a remark on
// the frame, each addressed to the caller, held 3.5 seconds and erased. Carries a split left by
// a first ball to the remark on the second.
void ShowComment(Session& session, GameState& game, const Throw& thrown);

// One line of a remark as this caller sees it: the first name in its place, cut so that the
// line stays inside the remark box.
std::string RemarkLine(const CommentLine& line, std::string_view first_name);

// Blanks the rows where remarks appear.
void ClearCommentArea(Session& session);

}  // namespace zandrel
