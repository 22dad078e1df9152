#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

// A FidoNet-technology network address, written "zone:net/node" or "zone:net/node.point":
//
//   address := zone ":" net "/" node [ "." point ]
//   zone    := 1..32767       each a decimal number without sign, spaces or leading zeros
//   net     := 0..32767
//   node    := 0..32767
//   point   := 1..32767       point 0 is the node itself and is written without a point
//
// Every address has exactly one text, so the text can name files and be compared as keys.
struct FtnAddress {
  int zone = 0;
  int net = 0;
  int node = 0;
  int point = 0;  // 0: the node itself, not a point

  auto operator<=>(const FtnAddress&) const = default;
};

inline constexpr int kLargestFtnNumber = 32767;

// nullopt for anything the grammar above does not allow, a domain ("@fidonet") included.
std::optional<FtnAddress> ParseFtnAddress(std::string_view text);

// The one text of the address, as ParseFtnAddress reads it back.
std::string FormatFtnAddress(const FtnAddress& address);

}  // namespace zandrel
