#include "league/ftn/ftn_address.h"

#include <optional>

namespace zandrel {
namespace {

// Reads the decimal number at the front of `text` up to `stop` (or the end), removing it and
// the stop character; nullopt for an empty number, a leading zero, a non-digit or a number
// above kLargestFtnNumber.
std::optional<int> TakeNumber(std::string_view& text, char stop) {
  const size_t end = stop == '\0' ? text.size() : text.find(stop);
  if (end == std::string_view::npos || end == 0) return std::nullopt;
  const std::string_view digits = text.substr(0, end);
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kLargestFtnNumber) return std::nullopt;
  }
  text.remove_prefix(stop == '\0' ? end : end + 1);
  return value;
}

}  // namespace

std::optional<FtnAddress> ParseFtnAddress(std::string_view text) {
  const std::optional<int> zone = TakeNumber(text, ':');
  const std::optional<int> net = zone ? TakeNumber(text, '/') : std::nullopt;
  if (!net) return std::nullopt;
  const bool has_point = text.find('.') != std::string_view::npos;
  const std::optional<int> node = TakeNumber(text, has_point ? '.' : '\0');
  const std::optional<int> point = !node       ? std::nullopt
                                   : has_point ? TakeNumber(text, '\0')
                                               : std::optional<int>(0);
  if (!point || !text.empty() || *zone == 0 || (has_point && *point == 0)) return std::nullopt;
  return FtnAddress{*zone, *net, *node, *point};
}

std::string FormatFtnAddress(const FtnAddress& address) {
  std::string text = std::to_string(address.zone) + ":" + std::to_string(address.net) + "/" +
                     std::to_string(address.node);
  if (address.point != 0) text += "." + std::to_string(address.point);
  return text;
}

}  // namespace zandrel
