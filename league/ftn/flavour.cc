/*
 * Maps each Flavour to its settings name and flow-file letter through one table, so parsing,
 * naming and letter lookup all read the same rows.
 */
#include "league/ftn/flavour.h"

namespace zandrel {
namespace {

struct FlavourRow {
  Flavour flavour;
  std::string_view name;
  char flow_letter;
};

constexpr FlavourRow kFlavours[] = {
    {Flavour::kNormal, "normal", 'f'},
    {Flavour::kCrash, "crash", 'c'},
    {Flavour::kHold, "hold", 'h'},
};

const FlavourRow& RowOf(Flavour flavour) {
  for (const FlavourRow& row : kFlavours) {
    if (row.flavour == flavour) return row;
  }
  // An enum value absent from the table falls back to the normal row instead of failing.
  return kFlavours[0];
}

}  // namespace

std::optional<Flavour> ParseFlavour(std::string_view name) {
  for (const FlavourRow& row : kFlavours) {
    if (row.name == name) return row.flavour;
  }
  return std::nullopt;
}

std::string_view FlavourName(Flavour flavour) { return RowOf(flavour).name; }

char FlowLetter(Flavour flavour) { return RowOf(flavour).flow_letter; }

}  // namespace zandrel
