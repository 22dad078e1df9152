#pragma once

#include <string>

namespace zandrel {

// The speed text that marks a local session.
inline constexpr char kLocalBaudText[] = "0 BA";

// What the BBS's drop file says of the caller; every field is text and starts empty.
struct CallerInfo {
  std::string first_name;
  std::string last_name;
  // At most four characters: "2400", "1920" for 19200, " 300"; "0 BA" marks a local session.
  std::string baud_text;
  std::string graphics_text;
  std::string drop_minutes_text;
  // DOOR32.SYS only: how the caller is connected ("0" local, "1" serial, "2" telnet) and the
  // descriptor of an inherited socket.
  std::string comm_type_text;
  std::string comm_handle_text;

  bool local() const { return baud_text == kLocalBaudText; }
  std::string FullName() const { return first_name + " " + last_name; }
};

}  // namespace zandrel
