#pragma once

#include <string>

namespace zandrel {

struct Door;

// "HHMM" for the time now; also sets the door's clock text "HH:MM".
std::string MakeTimeText(Door& door);
// Sets the door's today text "MM-DD-YYYY", its day of the month and the month name.
void MakeDateText(Door& door);

// The English month name the door shows for month 1-12 (February is spelt "Febrary").
const std::string& MonthName(int month);

}  // namespace zandrel
