#include "door/line/utf8_input.h"

#include "platform/cp437.h"

namespace zandrel {

namespace {
// The length of the sequence a lead byte starts and its payload bits; 0 for no valid lead.
struct Lead {
  size_t length;
  char32_t bits;
};
Lead LeadOf(uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, static_cast<char32_t>(byte & 0x1F)};
  if (byte >= 0xE0 && byte <= 0xEF) return {3, static_cast<char32_t>(byte & 0x0F)};
  if (byte >= 0xF0 && byte <= 0xF4) return {4, static_cast<char32_t>(byte & 0x07)};
  return {0, 0};
}
bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

void Utf8Input::Flush(std::string& cp437) {
  cp437 += pending_;
  pending_.clear();
  needed_ = 0;
}

void Utf8Input::Decode(std::string_view arrived, std::string& cp437) {
  for (char c : arrived) {
    const auto byte = static_cast<uint8_t>(c);
    if (needed_ > 0) {
      if (IsContinuation(byte)) {
        pending_.push_back(c);
        character_ = (character_ << 6) | (byte & 0x3F);
        if (pending_.size() == needed_) {
          const int shown = UnicodeToCp437(character_);
          cp437.push_back(shown >= 0 ? static_cast<char>(shown) : '?');
          pending_.clear();
          needed_ = 0;
        }
        continue;
      }
      // Not a sequence after all: its bytes pass as they came.
      Flush(cp437);
    }
    const Lead lead = LeadOf(byte);
    if (lead.length == 0) {
      cp437.push_back(c);
      continue;
    }
    pending_.assign(1, c);
    needed_ = lead.length;
    character_ = lead.bits;
  }
}

}  // namespace zandrel
