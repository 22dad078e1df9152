#pragma once

#include <optional>
#include <string_view>

#include "league/packet.h"

namespace zandrel::league {

// The rules every snapshot keeps, as the door's own standings always do; a snapshot that
// breaks one is refused whole. The rule's text, or nullopt when it breaks none.
std::optional<std::string_view> BrokenRule(const Packet& packet);

}  // namespace zandrel::league
