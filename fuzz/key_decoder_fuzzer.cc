#include <cstddef>
#include <cstdint>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zandrel::KeyDecoder decoder;
  size_t keys = 0;
  for (size_t i = 0; i < size; ++i) {
    decoder.Feed(data[i]);
    while (decoder.Ready()) {
      decoder.Next();
      ++keys;
    }
  }
  decoder.Flush();
  while (decoder.Ready()) {
    decoder.Next();
    ++keys;
  }
  // Every byte becomes at most two codes (an extended key), none is invented.
  if (keys > 2 * size) __builtin_trap();
  return 0;
}
