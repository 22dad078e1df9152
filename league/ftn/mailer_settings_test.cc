/*
 * Checks that parsing and formatting mailer settings round-trip, and that each kind of broken text
 * fails with its exact reason.
 */
#include "league/ftn/mailer_settings.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

// Keys are in the order FormatMailerSettings writes them, so the formatted settings compare equal
// to this text.
constexpr char kFull[] =
    "outbound=/var/spool/ftn/outb\n"
    "spool=/var/spool/ftn/zandrel\n"
    "inbound=/var/spool/ftn/inb/secure\n"
    "insecure-inbound=/var/spool/ftn/inb/insecure\n"
    "flavour=crash\n"
    "default-zone=2\n";

TEST(MailerSettingsTest, ReadsWhatItWritesWithOrWithoutTheNonSecureInbound) {
  std::string error;
  const auto full = ParseMailerSettings(kFull, &error);
  ASSERT_TRUE(full.has_value()) << error;
  EXPECT_EQ(full->outbound, "/var/spool/ftn/outb");
  EXPECT_EQ(full->secure_inbound, "/var/spool/ftn/inb/secure");
  EXPECT_EQ(full->insecure_inbound, "/var/spool/ftn/inb/insecure");
  EXPECT_EQ(full->flavour, Flavour::kCrash);
  EXPECT_EQ(full->default_zone, 2);
  EXPECT_EQ(FormatMailerSettings(*full), kFull);

  MailerSettings unwatched = *full;
  unwatched.insecure_inbound.clear();
  // A value with spaces and "=" shows that only the first "=" splits and the rest is kept as
  // written.
  unwatched.spool = "/srv/with = sign";
  const auto back = ParseMailerSettings(FormatMailerSettings(unwatched), &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_TRUE(back->insecure_inbound.empty());
  EXPECT_EQ(back->spool, "/srv/with = sign");
}

TEST(MailerSettingsTest, RefusesEveryBrokenLineWithItsReason) {
  struct Case {
    std::string text;
    const char* reason;
  };
  // base lacks default-zone, so each case adds or changes lines until exactly one check fails
  // first.
  const std::string base = "outbound=/o\nspool=/s\ninbound=/i\nflavour=hold\n";
  const Case cases[] = {
      {base + "default-zone=2", "the last line has no end"},
      {base, "default-zone is missing"},
      {base + "default-zone=0\n", "default-zone is not a zone number"},
      {base + "default-zone=32768\n", "default-zone is not a zone number"},
      {base + "default-zone= 2\n", "default-zone is not a zone number"},
      {base + "default-zone=2\ndefault-zone=3\n", "default-zone is given twice"},
      {base + "default-zone=2\nhub=1:2/3\n", "unknown line: hub=1:2/3"},
      {base + "default-zone=2\n\n", "unknown line: "},
      {"outbound=relative/out\nspool=/s\ninbound=/i\nflavour=hold\ndefault-zone=2\n",
       "outbound is not an absolute path"},
      {"outbound=/o\nspool=/s\ninbound=/i\nflavour=direct\ndefault-zone=2\n",
       "flavour is not normal, crash or hold"},
      {"outbound=/o\r\nspool=/s\ninbound=/i\nflavour=hold\ndefault-zone=2\n",
       "a control character in outbound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseMailerSettings(c.text, &error).has_value());
    EXPECT_EQ(error, c.reason);
  }
}

}  // namespace
}  // namespace zandrel
