#pragma once

namespace zandrel {

struct Door;

// The farewell screen; writes the two bulletins.
void ShowFarewell(Door& door);

}  // namespace zandrel
