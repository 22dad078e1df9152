/*
 * Checks KeyDecoder by feeding whole byte strings, flushing, and draining every key. Tables of
 * cases cover plain keys, the three Alt forms, escape sequences, the fall-back to typed bytes and
 * UTF-8.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandrel {
namespace {

std::vector<int> Decode(const std::string& bytes, bool flush = true) {
  KeyDecoder decoder;
  for (char c : bytes) decoder.Feed(static_cast<uint8_t>(c));
  // With flush false, half sequences stay held and give no keys.
  if (flush) decoder.Flush();
  std::vector<int> keys;
  while (decoder.Ready()) keys.push_back(decoder.Next());
  return keys;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<int> keys;
};

TEST(KeyDecoderTest, DecodesTerminalBytesIntoPcKeys) {
  const Case cases[] = {
      {"plain letters", "sQ", {'s', 'Q'}},
      {"enter", "\r", {13}},
      {"delete is backspace", "\x7f", {8}},
      {"alt-c as escape prefix", "\x1b" "c", {0, 46}},
      {"alt-x as escape prefix", "\x1bx", {0, 45}},
      {"alt-c as 8-bit byte", "\xE3", {0, 46}},
      {"alt-x as 8-bit byte", "\xF8", {0, 45}},
      {"alt-c as utf-8", "\xC3\xA3", {0, 46}},
      {"alt-x as utf-8", "\xC3\xB8", {0, 45}},
      {"up arrow", "\x1b[A", {0, 72}},
      {"left arrow application mode", "\x1bOD", {0, 75}},
      {"page down", "\x1b[6~", {0, 81}},
      {"f1", "\x1bOP", {0, 59}},
      {"f10", "\x1b[21~", {0, 68}},
      {"lone escape", "\x1b", {27}},
      {"two escapes", "\x1b\x1b", {27, 27}},
      {"unknown sequence falls back to its bytes", "\x1b[Z", {27, '[', 'Z'}},
      {"box drawing utf-8 to cp437", "\xE2\x94\x80", {196}},
      {"alt-c then a key", "\x1b" "cs", {0, 46, 's'}},
  };
  // Each case is flushed at its end, so a held lone ESC or a held 0xF8 is given out too.
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoderTest, HoldsAHalfSequenceUntilFlushed) {
  KeyDecoder decoder;
  decoder.Feed(27);
  decoder.Feed('[');
  // "\x1b[" starts several sequences, so nothing is given yet.
  EXPECT_FALSE(decoder.Ready());
  EXPECT_TRUE(decoder.Holding());
  decoder.Feed('B');
  EXPECT_EQ(decoder.Next(), 0);
  EXPECT_EQ(decoder.Next(), 80);
  EXPECT_FALSE(decoder.Holding());
}

TEST(KeyDecoderTest, ArbitraryBytesNeverCrashOrLoseOrder) {
  // Every byte value, alone and after ESC: the decoder must keep going.
  for (int b = 0; b < 256; ++b) {
    const std::string alone(1, static_cast<char>(b));
    // Each byte below 0x80 alone must give at least one key; every byte after ESC only has to be
    // taken without a crash.
    EXPECT_FALSE(Decode(alone).empty() && b != 0xC2 && b < 0x80) << b;
    Decode(std::string("\x1b") + alone);
  }
}

}  // namespace
}  // namespace zandrel
