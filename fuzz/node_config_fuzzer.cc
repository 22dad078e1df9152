/*
 * Feeds any bytes to the node configuration reader and traps if a parsed field is wider than the
 * reader allows, or if games per day falls outside -9 to 9.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "nodecfg/node_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zandrel::NodeConfig config =
      zandrel::ParseNodeConfig(std::string(reinterpret_cast<const char*>(data), size));
  // The reader's widths hold whatever the file says.
  if (config.com_port_text.size() > 4 || config.locked_rate.size() > 5 ||
      config.drop_file_path.size() > 50 || config.ansi_bulletin_path.size() > 50 ||
      config.ascii_bulletin_path.size() > 50 || config.games_per_day < -9 ||
      config.games_per_day > 9) {
    // The trap aborts the run, so libFuzzer records this input as a finding.
    __builtin_trap();
  }
  return 0;
}
