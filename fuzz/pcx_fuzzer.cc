// libFuzzer target: any bytes as a picture file through the whole viewer. Crashes and
// sanitizer reports are the findings; messages and file errors are ordinary outcomes. (The
// screen is not rendered here: that reads the mode's fixed part of video memory whatever the
// file held, and would cost most of each run.)

#include <cstddef>
#include <cstdint>
#include <vector>

#include "logo/show_picture.h"
#include "logo/testing/memory_picture.h"
#include "platform/program_exit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zandrel::logo;
  const std::vector<uint8_t> bytes(data, data + size);
  const PictureOpener open = [&bytes](const std::string&) {
    return std::make_unique<MemoryPicture>(bytes);
  };
  PcAdapter adapter;
  try {
    ShowPicture("fuzz.pcx", open, adapter);
  } catch (const ViewerError&) {
  } catch (const zandrel::FileError&) {
  }
  return 0;
}
