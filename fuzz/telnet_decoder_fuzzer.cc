// The first byte says where the caller's stream is split between two reads; decoding it in
// two pieces must give what decoding it whole gives, and never more bytes than arrived.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "door/line/telnet_codec.h"
#include "door/line/utf8_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t cut = stream.empty() ? 0 : data[0] % stream.size();

  zandrel::TelnetDecoder whole_decoder;
  std::string whole;
  whole_decoder.Decode(stream, whole);
  zandrel::TelnetDecoder split_decoder;
  std::string split;
  split_decoder.Decode(stream.substr(0, cut), split);
  split_decoder.Decode(stream.substr(cut), split);
  if (whole != split || whole.size() > stream.size()) __builtin_trap();

  zandrel::Utf8Input utf8;
  std::string cp437;
  utf8.Decode(whole, cp437);
  if (cp437.size() > whole.size()) __builtin_trap();
  if (zandrel::TelnetEscape(whole).size() < whole.size()) __builtin_trap();
  return 0;
}
