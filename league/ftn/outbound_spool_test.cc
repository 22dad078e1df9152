/*
 * Tests OutboundSpool over a scratch spool and outbound with default zone 2 and crash flavour.
 * They check that each destination gets its own copy queued by absolute path in its own flow file,
 * and that a second run queues nothing. They also check that a busy node keeps its files for a
 * later run, that only checked names in folders named for an address are queued, and that a
 * destination whose zone cannot be queued throws.
 */
#include "league/ftn/outbound_spool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "league/ftn/bso_node_files.h"
#include "league/ftn/testing/league_names.h"
#include "league/ftn/testing/scratch_folder.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// The hub and its point share zone 2; kOtherZone lies outside the default zone.
constexpr FtnAddress kHub{2, 100, 1, 0};
constexpr FtnAddress kPoint{2, 100, 1, 4};
constexpr FtnAddress kOtherZone{3, 7, 9, 0};

class OutboundSpoolTest : public ::testing::Test {
 protected:
  // Crash flavour, so FlowOf reads the crash flow file.
  OutboundSpoolTest()
      : outbound_{scratch_.path() / "out", 2, Flavour::kCrash},
        spool_(scratch_.path() / "spool", outbound_, IsTestLeagueName) {}

  std::string FlowOf(const FtnAddress& to) {
    const auto node = BsoNodeFilesFor(outbound_.folder, outbound_.default_zone, to);
    return ReadWholeFile(node->FlowFile(Flavour::kCrash)).value_or("<none>");
  }
  std::string Line(const FtnAddress& to, const char* name) {
    // The expected flow line: "^", the absolute spool path, then CRLF.
    return "^" + (spool_.FolderFor(to) / name).string() + "\r\n";
  }

  ScratchFolder scratch_;
  MailerOutbound outbound_;
  OutboundSpool spool_;
};

TEST_F(OutboundSpoolTest, EachDestinationGetsItsOwnCopyQueuedInItsOwnFlowFile) {
  spool_.Put(kHub, "a.zlp", "packet a");
  spool_.Put(kPoint, "a.zlp", "packet a");
  spool_.Put(kOtherZone, "a.zlp", "packet a");
  spool_.Put(kOtherZone, "b.zlp", "packet b");
  const std::vector<SpoolReport> reports = spool_.QueueAll();
  // Three destinations, ordered hub, point, then zone 3, as QueueAll sorts them.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].to, kHub);
  EXPECT_EQ(reports[1].to, kPoint);
  EXPECT_EQ(reports[2].to, kOtherZone);
  EXPECT_EQ(reports[2].newly_queued, 2);

  EXPECT_EQ(FlowOf(kHub), Line(kHub, "a.zlp"));
  EXPECT_EQ(FlowOf(kPoint), Line(kPoint, "a.zlp"));
  EXPECT_EQ(FlowOf(kOtherZone), Line(kOtherZone, "a.zlp") + Line(kOtherZone, "b.zlp"));
  // Flow lines must name files by absolute path.
  EXPECT_TRUE(fs::path(Line(kHub, "a.zlp")).string().starts_with("^/"));
  EXPECT_EQ(*ReadWholeFile(spool_.FolderFor(kOtherZone) / "b.zlp"), "packet b");

  // Everything is already queued, so a rerun adds no lines and each report counts 0.
  for (const SpoolReport& report : spool_.QueueAll()) EXPECT_EQ(report.newly_queued, 0);
  EXPECT_EQ(FlowOf(kOtherZone), Line(kOtherZone, "a.zlp") + Line(kOtherZone, "b.zlp"));
}

TEST_F(OutboundSpoolTest, ABusyNodeKeepsItsFilesSpooledForTheNextRun) {
  spool_.Put(kHub, "a.zlp", "packet a");
  const auto hub = *BsoNodeFilesFor(outbound_.folder, outbound_.default_zone, kHub);
  fs::create_directories(hub.folder);
  // A fresh busy flag makes the run report the node busy and write no flow file.
  std::ofstream(hub.BusyFlag()) << "binkd\n";
  const std::vector<SpoolReport> busy = spool_.QueueAll();
  ASSERT_EQ(busy.size(), 1u);
  EXPECT_TRUE(busy[0].busy);
  EXPECT_EQ(FlowOf(kHub), "<none>");

  // Once the flag is gone, the spooled file is still there and gets queued.
  fs::remove(hub.BusyFlag());
  const std::vector<SpoolReport> later = spool_.QueueAll();
  EXPECT_FALSE(later[0].busy);
  EXPECT_EQ(FlowOf(kHub), Line(kHub, "a.zlp"));
}

TEST_F(OutboundSpoolTest, OnlyLeagueNamesInFoldersNamedForAnAddressAreQueued) {
  // Names the check refuses are rejected before anything is written.
  EXPECT_THROW(spool_.Put(kHub, "../escape.zlp", "x"), std::invalid_argument);
  EXPECT_THROW(spool_.Put(kHub, "a.zlp.new.123", "x"), std::invalid_argument);
  spool_.Put(kHub, "a.zlp", "packet a");
  // A half-written copy in the folder is skipped because its name fails the check.
  std::ofstream(spool_.FolderFor(kHub) / "a.zlp.new.4242") << "half a packet";
  fs::create_directories(scratch_.path() / "spool" / "2.100.01.0");
  std::ofstream(scratch_.path() / "spool" / "2.100.01.0" / "b.zlp") << "x";
  fs::create_directories(scratch_.path() / "spool" / "2.100.1");
  std::ofstream(scratch_.path() / "spool" / "2.100.1" / "b.zlp") << "x";
  const std::vector<SpoolReport> reports = spool_.QueueAll();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].newly_queued, 1);
  EXPECT_EQ(FlowOf(kHub), Line(kHub, "a.zlp"));
}

TEST_F(OutboundSpoolTest, AZoneWithNoOutboundFolderIsReportedNotSkipped) {
  // QueueAll is expected to throw FileError for this address rather than quietly skip it.
  spool_.Put({4096, 1, 1, 0}, "a.zlp", "x");
  EXPECT_THROW(spool_.QueueAll(), FileError);
}

}  // namespace
}  // namespace zandrel
