/*
 * Checks decoding of single reads, of every two-way split and of byte-by-byte feeding, of long
 * command runs and with commands off, and checks escaping. Decoded feeds its strings to one
 * decoder in turn, so state carries between them as it would between reads.
 */
#include "door/line/telnet_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandrel {
namespace {

std::string Decoded(std::initializer_list<std::string> reads) {
  TelnetDecoder decoder;
  std::string data;
  for (const std::string& read : reads) decoder.Decode(read, data);
  return data;
}

struct Case {
  const char* name;
  std::string arrived;
  std::string data;
};

TEST(TelnetDecoderTest, TakesTheProtocolOutOfOneRead) {
  const Case cases[] = {
      {"plain keys", "abc", "abc"},
      {"doubled 0xFF is one data byte", "a\xFF\xFFz", "a\xFFz"},
      {"option answers dropped", "\xFF\xFB\x01\xFF\xFD\x03x\xFF\xFC\x22\xFF\xFE\x18", "x"},
      {"two-byte commands dropped",
       "1\xFF\xF1"
       "2\xFF\xF6"
       "3",
       "123"},
      {"window size dropped", std::string("\xFF\xFA\x1F\x00\x50\x00\x19\xFF\xF0k", 10), "k"},
      {"escaped 0xFF inside a subnegotiation", std::string("\xFF\xFA\x18\xFF\xFF\x00\xFF\xF0q", 9),
       "q"},
      {"CR NUL is one Enter", std::string("\r\0y", 3), "\ry"},
      {"CR LF is one Enter", "\r\ny", "\ry"},
      {"two Enters", std::string("\r\0\r\0", 4), "\r\r"},
      {"lone LF stays", "\n", "\n"},
      {"NUL not after CR stays", std::string("\0", 1), std::string("\0", 1)},
      {"0xFF as data then CR", "\xFF\xFF\r\n", "\xFF\r"},
      // A host that decoded the stream passes a typed 0xFF alone.
      {"lone 0xFF then a key", "\xFFH", "\xFFH"},
      {"lone 0xFF then NUL", std::string("\xFF\0", 2), std::string("\xFF\0", 2)},
      {"lone 0xFF then Enter", std::string("\xFF\r\0z", 4), "\xFF\rz"},
      {"lone 0xFF then a high byte", "\xFF\xEF", "\xFF\xEF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decoded({c.arrived}), c.data) << c.name;
}

TEST(TelnetDecoderTest, EverySplitOfAStreamGivesTheSameData) {
  // The explicit length of 20 keeps the NUL after the first CR.
  const std::string stream =
      std::string("A\xFF\xFF\r\0B\xFF\xFB\x01\xFF\xFA\x18\x01\xFF\xF0\r\nC\xFFH", 20);
  const std::string whole = Decoded({stream});
  EXPECT_EQ(whole, "A\xFF\rB\rC\xFFH");
  // The cut runs up to and including the size, so an empty first read and an empty second read are
  // both tried.
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    EXPECT_EQ(Decoded({stream.substr(0, cut), stream.substr(cut)}), whole) << "cut at " << cut;
  }
  std::vector<std::string> bytes;
  TelnetDecoder decoder;
  std::string data;
  for (char c : stream) decoder.Decode(std::string(1, c), data);
  EXPECT_EQ(data, whole);
}

TEST(TelnetDecoderTest, AFloodOfCommandsGivesNothingAndKeysAfterItStillArrive) {
  std::string flood;
  // Each round is IAC DO ECHO then IAC 0xF1, five bytes, 50000 in all.
  for (int i = 0; i < 10000; ++i) flood += "\xFF\xFD\x01\xFF\xF1";
  EXPECT_EQ(Decoded({flood, "Q"}), "Q");
  // The 9999 bytes make 4999 IAC IAC pairs, each giving one 0xFF. The last byte leaves the decoder
  // waiting for a command and appends nothing.
  EXPECT_EQ(Decoded({std::string(9999, '\xFF')}), std::string(4999, '\xFF'));
}

TEST(TelnetDecoderTest, WithoutCommandsOnlyEnterIsFolded) {
  TelnetDecoder decoder(false);
  std::string data;
  // Seven bytes: 0xFF, WILL and the option pass as data, and CR NUL folds. The final CR stays
  // pending across the read, so the LF that opens the next read is dropped.
  decoder.Decode(std::string("\xFF\xFB\x01\r\0x\r", 7), data);
  decoder.Decode("\ny", data);
  EXPECT_EQ(data, "\xFF\xFB\x01\rx\ry");
}

TEST(TelnetEscapeTest, DoublesOnly0xFF) {
  EXPECT_EQ(TelnetEscape("a\xFF"
                         "b\xFF\xFF"),
            "a\xFF\xFF"
            "b\xFF\xFF\xFF\xFF");
  // Four bytes including NUL; 0xFE and the control bytes are not doubled.
  EXPECT_EQ(TelnetEscape(std::string("\r\n\0\xFE", 4)), std::string("\r\n\0\xFE", 4));
}

}  // namespace
}  // namespace zandrel
