#pragma once

#include <optional>
#include <string_view>

namespace zandrel {

// How urgently the mailer sends what is queued for a node, as the letter of the flow file's
// extension says: normal (.flo) on the mailer's schedule, crash (.clo) by calling at once,
// hold (.hlo) only when that node calls in.
enum class Flavour { kNormal, kCrash, kHold };

// nullopt for a name other than "normal", "crash" or "hold".
std::optional<Flavour> ParseFlavour(std::string_view name);
std::string_view FlavourName(Flavour flavour);
// The first letter of the flow file's extension: f, c or h.
char FlowLetter(Flavour flavour);

// Every flow file letter a mailer reads (immediate, crash, direct, normal, hold), whether or
// not this program writes it: a file queued in any of them is queued.
inline constexpr std::string_view kEveryFlowLetter = "icdfh";

}  // namespace zandrel
