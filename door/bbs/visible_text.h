#pragma once

#include <string>
#include <string_view>

namespace zandrel {

// A name goes to the sysop's console, the caller, the player file, the bulletins and later
// callers' screens (on other boards too, through a league): a control byte in it would drive
// every one of those terminals. Each becomes a visible stand-in.
inline constexpr char kControlByteStandIn = '?';

inline std::string VisibleText(std::string_view text) {
  std::string visible(text);
  for (char& c : visible) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = kControlByteStandIn;
  }
  return visible;
}

}  // namespace zandrel
