#include "league/ftn/ftn_address.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zandrel {
namespace {

TEST(FtnAddressTest, ReadsEveryAllowedFormAndWritesItBackTheSame) {
  struct Case {
    const char* text;
    FtnAddress address;
  };
  const Case cases[] = {
      {"2:5020/1042", {2, 5020, 1042, 0}},
      {"1:234/56.7", {1, 234, 56, 7}},
      {"21:1/0", {21, 1, 0, 0}},
      {"1:0/0", {1, 0, 0, 0}},
      {"32767:32767/32767.32767", {32767, 32767, 32767, 32767}},
      {"4095:1/1.1", {4095, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<FtnAddress> parsed = ParseFtnAddress(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.address);
    EXPECT_EQ(FormatFtnAddress(*parsed), c.text);
  }
}

TEST(FtnAddressTest, RefusesAnythingOutsideTheGrammar) {
  const char* const refused[] = {
      "",                   // nothing
      "2:5020",             // no node
      "5020/1042",          // no zone
      "0:5020/1042",        // zone 0 names no zone
      "2:5020/1042.0",      // the node itself is written without a point
      "2:5020/1042.",       // point missing after the dot
      "2::5020/1042",       // empty net
      "2:5020//1042",       // empty node
      "02:5020/1042",       // leading zero: a second text of the same address
      "2:5020/01042",       // leading zero in the node
      "32768:1/1",          // zone too large
      "1:32768/1",          // net too large
      "1:1/32768",          // node too large
      "1:1/1.32768",        // point too large
      "1:1/1.99999999999",  // a number that would overflow
      "-1:1/1",             // sign
      "+1:1/1",             // sign
      "1:1/-1",             // sign in the node
      " 1:1/1",             // leading space
      "1:1/1 ",             // trailing space
      "1:1/1\n",            // trailing newline
      "1:1/1@fidonet",      // domain
      "1:1/1.2.3",          // two points
      "1:1/1/2",            // two nodes
      "1:2:3/4",            // two zones
      "1:1/1x",             // junk after the node
      "1:1/1.2x",           // junk after the point
      "1:0x10/1",           // hexadecimal
      "1:1/1.",             // empty point
      "1:1.2/3",            // point before the node
  };
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseFtnAddress(text).has_value());
  }
  EXPECT_FALSE(ParseFtnAddress(std::string_view("1:1/1\0", 6)).has_value());
}

TEST(FtnAddressTest, OrdersByZoneThenNetThenNodeThenPoint) {
  std::vector<FtnAddress> addresses = {
      {2, 1, 1, 0}, {1, 2, 1, 0}, {1, 1, 2, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}};
  std::sort(addresses.begin(), addresses.end());
  const std::vector<FtnAddress> expected = {
      {1, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 2, 0}, {1, 2, 1, 0}, {2, 1, 1, 0}};
  EXPECT_EQ(addresses, expected);
  EXPECT_NE((FtnAddress{1, 1, 1, 0}), (FtnAddress{1, 1, 1, 1}));
}

}  // namespace
}  // namespace zandrel
