#pragma once

#include <string_view>
#include <vector>

#include "door/records/player_record.h"
#include "door/session/date_time_text.h"

namespace zandrel {

struct RecordsState;
struct Session;

// True when a record's last date, MM-DD-YYYY, is a real date in another month than today's.
// As the DOS door did, only the month is compared, not the year. A date that cannot be read
// says nothing about the month: its record is kept as it is.
bool StartsNewMonth(std::string_view record_date, std::string_view today);

// Closes the month that the player file belongs to: its leader (the first record) becomes
// last month's winner, and the file starts again with the caller alone, on zeros. The
// visit's standing is reset to match. The caller holds the standings lock.
void ChangeOfMonth(Session& session, RecordsState& records, const VisitDate& today,
                   std::vector<PlayerRecord> players);

}  // namespace zandrel
