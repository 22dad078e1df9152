// A DOOR32.SYS as any host might write it: read it and choose the caller's line from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "door/bbs/caller_line_choice.h"
#include "door/bbs/drop_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  const zandrel::CallerInfo caller = zandrel::ParseDropFile(zandrel::kDoor32Type, content);
  if (caller.baud_text.size() > 4) __builtin_trap();
  const zandrel::LineChoice choice = zandrel::ChooseCallerLine({}, zandrel::kDoor32Type, caller);
  // A socket is only ever a descriptor number the file gave, and a refusal says why.
  if (choice.kind == zandrel::LineKind::kSocket && choice.socket_fd < 0) __builtin_trap();
  if (!choice.problem.empty() && choice.kind != zandrel::LineKind::kFromConfiguration) {
    __builtin_trap();
  }
  return 0;
}
