#pragma once

#include <vector>

#include "door/records/player_record.h"

namespace zandrel {

struct Door;

// Closes the month that the player file belongs to: its leader (the first record) becomes
// last month's winner, and the file starts again with the caller alone, on zeros. The
// visit's standing is reset to match. The caller holds the standings lock and has made
// today's date text.
void ChangeOfMonth(Door& door, std::vector<PlayerRecord> records);

}  // namespace zandrel
