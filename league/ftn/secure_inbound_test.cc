/*
 * Checks the two inbound scans against a fresh scratch folder for each test: which received names
 * CarriedFilesIn reads, in what order and under which name, and how NewInsecureArrivals reports
 * league names in the non-secure inbound once per stay through its memory file. The inbound
 * folders do not exist until the fixture's first Receive creates them.
 */
#include "league/ftn/secure_inbound.h"

#include <gtest/gtest.h>

#include <fstream>

#include "league/ftn/testing/league_names.h"
#include "league/ftn/testing/scratch_folder.h"
#include "platform/files.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class SecureInboundTest : public ::testing::Test {
 protected:
  // Creates the folder on demand and writes the name itself as the content, so every received file
  // is a non-empty regular file.
  void Receive(const fs::path& folder, const std::string& name) {
    fs::create_directories(folder);
    std::ofstream(folder / name) << name;
  }
  fs::path Secure() { return scratch_.path() / "inbound"; }
  fs::path Insecure() { return scratch_.path() / "insecure"; }

  ScratchFolder scratch_;
};

TEST_F(SecureInboundTest, ReadsLeagueNamesAndBinkdsClashCopiesOfThemOnly) {
  struct Case {
    const char* received;
    const char* read_as;  // nullptr: not a league file
  };
  const Case cases[] = {
      {"b.zlp", "b.zlp"},         {"b.zlp.1", "b.zlp"},
      {"b.zlp.2", "b.zlp"},       {"b.zlp.10", "b.zlp"},
      {"a.zlp.3", "a.zlp"},       {"b.zlp.0", nullptr},  // binkd counts from 1
      {"b.zlp.01", nullptr},                             // not a number binkd writes
      {"b.zlp.1.1", nullptr},      // a copy of a copy is no name the league sent
      {"b.zlp.1234567", nullptr},  // more copies than a league ever sends
      {"b.zlp.x", nullptr},       {"b.zlp.", nullptr},
      {"B.ZLP", nullptr},         {"b.zl0", nullptr},     // binkd's other clash style is not used
      {"0.pkt", nullptr},         {"b.zlp.hr", nullptr},  // binkd's file still being received
      {"b.zlp.dt", nullptr},
  };
  // All cases lie in one folder at once, so the single scan below also shows how they are ordered
  // against each other.
  for (const Case& c : cases) Receive(Secure(), c.received);
  // A folder and a symbolic link that bear league names must both be left out, since only regular
  // files count.
  fs::create_directories(Secure() / "c.zlp");             // a folder
  fs::create_symlink("/etc/passwd", Secure() / "d.zlp");  // a link

  std::vector<std::pair<std::string, std::string>> found;
  for (const InboundFile& file : CarriedFilesIn(Secure(), IsTestLeagueName)) {
    found.emplace_back(file.path.filename().string(), file.name);
  }
  // Names sort first, so "a.zlp.3" comes before "b.zlp"; b's copies then follow by clash number as
  // a number, 1, 2, 10, where text order would put "10" before "2".
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"a.zlp.3", "a.zlp"}, {"b.zlp", "b.zlp"},    {"b.zlp.1", "b.zlp"},
      {"b.zlp.2", "b.zlp"}, {"b.zlp.10", "b.zlp"},
  };
  EXPECT_EQ(found, expected);
  // A missing inbound gives an empty list, not an exception.
  EXPECT_TRUE(CarriedFilesIn(scratch_.path() / "missing", IsTestLeagueName).empty());
}

TEST_F(SecureInboundTest, LeagueFilesInTheNonSecureInboundAreReportedOnceAndLeftThere) {
  const fs::path memory = scratch_.path() / "insecure.seen";
  Receive(Insecure(), "a.zlp");
  Receive(Insecure(), "a.zlp.1");
  Receive(Insecure(), "holiday.jpg");
  // The clash copy is reported under the name it was received as, "a.zlp.1", and the non-league
  // "holiday.jpg" not at all.
  EXPECT_EQ(NewInsecureArrivals(Insecure(), IsTestLeagueName, memory),
            (std::vector<std::string>{"a.zlp", "a.zlp.1"}));
  // Nothing new arrived, and the memory file already holds both names.
  EXPECT_TRUE(NewInsecureArrivals(Insecure(), IsTestLeagueName, memory).empty());
  Receive(Insecure(), "b.zlp");
  EXPECT_EQ(NewInsecureArrivals(Insecure(), IsTestLeagueName, memory),
            (std::vector<std::string>{"b.zlp"}));
  // Reporting a file neither moves nor deletes it.
  EXPECT_TRUE(fs::exists(Insecure() / "a.zlp"));

  // Gone and back again is a new arrival.
  fs::remove(Insecure() / "a.zlp");
  // This run sees a.zlp gone and drops it from memory, which is what makes its return below count
  // as new.
  EXPECT_TRUE(NewInsecureArrivals(Insecure(), IsTestLeagueName, memory).empty());
  Receive(Insecure(), "a.zlp");
  EXPECT_EQ(NewInsecureArrivals(Insecure(), IsTestLeagueName, memory),
            (std::vector<std::string>{"a.zlp"}));
}

}  // namespace
}  // namespace zandrel
