#pragma once

namespace zandrel {

struct Session;

// The sysop's chat with the caller in a window over the lower right of the lane screen;
// returns when the sysop presses Alt-X.
void ChatWindow(Session& session);

}  // namespace zandrel
