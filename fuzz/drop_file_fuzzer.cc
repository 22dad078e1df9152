// The first byte picks the BBS type; the rest is the drop file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "door/bbs/drop_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string type(1, static_cast<char>('0' + data[0] % 9));
  const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
  const zandrel::CallerInfo caller = zandrel::ParseDropFile(type, content);
  if (caller.baud_text.size() > 4) __builtin_trap();
  return 0;
}
