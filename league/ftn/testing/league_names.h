#pragma once

#include <string_view>

namespace zandrel {

// A stand-in for the league's own file names in these tests: lower-case letters, digits and
// dashes, then ".zlp".
inline bool IsTestLeagueName(std::string_view name) {
  constexpr std::string_view kExtension = ".zlp";
  if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) return false;
  name.remove_suffix(kExtension.size());
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

}  // namespace zandrel
