#pragma once

namespace zandrel {

struct Door;

// The remark on the ball just scored and, where the frame calls for one, a remark on the frame,
// each addressed to the caller, held 3.5 seconds and erased. Carries a split left by a first
// ball to the remark on the second.
void ShowComment(Door& door);

// Blanks the rows where remarks appear.
void ClearCommentArea(Door& door);

}  // namespace zandrel
