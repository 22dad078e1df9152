#include "door/line/utf8_input.h"

#include <gtest/gtest.h>

#include <string>

namespace zandrel {
namespace {

std::string Read(std::initializer_list<std::string> reads) {
  Utf8Input input;
  std::string cp437;
  for (const std::string& read : reads) input.Decode(read, cp437);
  return cp437;
}

TEST(Utf8InputTest, CharactersBecomeTheirCodePage437Bytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"\xC3\xA9t\xC3\xA9", "\x82t\x82"},        // é
      {"\xE2\x95\x94\xE2\x95\x90", "\xC9\xCD"},  // box corner and line
      {"\xC3\xBF", "\x98"},                      // ÿ
      {"\xC2\xA0", "\xFF"},                      // no-break space is 0xFF
      {"\xE2\x82\xAC", "?"},                     // the euro sign: no such byte
      {"\xF0\x9F\x8E\xB3", "?"},                 // a bowling emoji
      {"\xE3q", "\xE3q"},                        // an Alt key as an 8-bit byte
      {"\x80\xFF\xC0\xAF", "\x80\xFF\xC0\xAF"},  // no valid lead: passed as it came
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(Read({typed}), expected) << typed;
}

TEST(Utf8InputTest, ASequenceSplitBetweenReadsIsCarriedOver) {
  EXPECT_EQ(Read({"a\xE2", "\x95",
                  "\x94"
                  "b"}),
            "a\xC9"
            "b");
}

}  // namespace
}  // namespace zandrel
