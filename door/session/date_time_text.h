#pragma once

#include <string>

namespace zandrel {

struct Session;

// "HHMM" for the time now; also sets the door's clock text "HH:MM".
std::string MakeTimeText(Session& session);
// Sets the door's today text "MM-DD-YYYY", its day of the month and the month name.
void MakeDateText(Session& session);

// The English month name the door shows for month 1-12 (February is spelt "Febrary").
const std::string& MonthName(int month);

}  // namespace zandrel
