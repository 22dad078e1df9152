#pragma once

namespace zandrel {

struct Session;

// The farewell screen; writes the two bulletins.
void ShowFarewell(Session& session);

}  // namespace zandrel
