/*
 * Tests QueueForNode against a scratch Binkley-style outbound for node 2:100/1 in default zone 2.
 * Each test queues spool paths and reads the flow file back as text. They check that each path is
 * written once as a "^" line ending in CRLF, and that a path named in any flow file is skipped.
 * They also check that a fresh busy flag leaves the node untouched while a stale one is taken
 * over, and that the flag is gone after every run, one that throws included.
 */
#include "league/ftn/bso_queue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "league/ftn/testing/scratch_folder.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class BsoQueueTest : public ::testing::Test {
 protected:
  // Dereferenced unchecked: the tests rely on BsoNodeFilesFor giving node files for an address in
  // the default zone. The outbound folder itself does not exist yet.
  BsoQueueTest() : node_(*BsoNodeFilesFor(scratch_.path() / "out", 2, {2, 100, 1, 0})) {}

  std::string Flow(Flavour flavour) {
    return ReadWholeFile(node_.FlowFile(flavour)).value_or("<none>");
  }

  ScratchFolder scratch_;
  BsoNodeFiles node_;
};

TEST_F(BsoQueueTest, QueuesEachFileOnceToBeDeletedAfterSending) {
  const QueueResult first = QueueForNode(node_, Flavour::kCrash, {"/spool/a.zlp", "/spool/b.zlp"});
  EXPECT_TRUE(first.taken);
  EXPECT_EQ(first.newly_queued, 2);
  // b.zlp was queued by the first call, so only c.zlp counts here. The flow file keeps the earlier
  // lines and gains c.zlp at the end.
  const QueueResult again = QueueForNode(node_, Flavour::kCrash, {"/spool/b.zlp", "/spool/c.zlp"});
  EXPECT_EQ(again.newly_queued, 1);
  EXPECT_EQ(Flow(Flavour::kCrash), "^/spool/a.zlp\r\n^/spool/b.zlp\r\n^/spool/c.zlp\r\n");
  EXPECT_FALSE(fs::exists(node_.BusyFlag()));
}

TEST_F(BsoQueueTest, AFileQueuedByAnyFlowFileOrActionIsNotQueuedAgain) {
  fs::create_directories(node_.folder);
  // a.zlp and b.zlp are named with "#" and "@" prefixes and mixed line ends, and c.zlp has no
  // prefix and no line end in the 'i' file. A "~" line does not count as queued, so sent.zlp is
  // the one new line.
  std::ofstream(node_.FlowFile(Flavour::kHold)) << "#/spool/a.zlp\n@/spool/b.zlp\r\n";
  std::ofstream(node_.FlowFileWithLetter('i')) << "/spool/c.zlp";
  std::ofstream(node_.FlowFileWithLetter('d')) << "~/spool/sent.zlp\n!/spool/comment.zlp\n";
  const QueueResult result = QueueForNode(
      node_, Flavour::kNormal, {"/spool/a.zlp", "/spool/b.zlp", "/spool/c.zlp", "/spool/sent.zlp"});
  EXPECT_EQ(result.newly_queued, 1);
  EXPECT_EQ(Flow(Flavour::kNormal), "^/spool/sent.zlp\r\n");
}

TEST_F(BsoQueueTest, ANodeTheMailerHoldsIsLeftAloneUntilItsFlagGrowsStale) {
  fs::create_directories(node_.folder);
  std::ofstream(node_.BusyFlag()) << "binkd\n";
  const QueueResult busy = QueueForNode(node_, Flavour::kNormal, {"/spool/a.zlp"});
  EXPECT_FALSE(busy.taken);
  EXPECT_EQ(Flow(Flavour::kNormal), "<none>");
  // The mailer's flag must be left exactly as it was while fresh.
  EXPECT_EQ(*ReadWholeFile(node_.BusyFlag()), "binkd\n");

  // Backdating by kStaleBusyFlag plus one minute puts the flag just past the staleness limit.
  fs::last_write_time(node_.BusyFlag(),
                      fs::file_time_type::clock::now() - kStaleBusyFlag - std::chrono::minutes(1));
  EXPECT_TRUE(QueueForNode(node_, Flavour::kNormal, {"/spool/a.zlp"}).taken);
  EXPECT_EQ(Flow(Flavour::kNormal), "^/spool/a.zlp\r\n");
  EXPECT_FALSE(fs::exists(node_.BusyFlag()));
}

TEST_F(BsoQueueTest, MakesThePointFolderAndGivesTheFlagBackWhenTheFlowFileCannotBeWritten) {
  // Zone 1 differs from default zone 2, and point 3 needs its own .pnt folder. Neither folder
  // exists beforehand, so both must be created on demand.
  const BsoNodeFiles point = *BsoNodeFilesFor(scratch_.path() / "out", 2, {1, 100, 1, 3});
  EXPECT_EQ(QueueForNode(point, Flavour::kNormal, {"/spool/a.zlp"}).newly_queued, 1);
  EXPECT_EQ(*ReadWholeFile(scratch_.path() / "out.001/00640001.pnt/00000003.flo"),
            "^/spool/a.zlp\r\n");

  fs::create_directories(node_.FlowFile(Flavour::kNormal));  // a folder where the file goes
  EXPECT_THROW(QueueForNode(node_, Flavour::kNormal, {"/spool/a.zlp"}), FileError);
  // The busy flag is removed even when writing the flow file throws.
  EXPECT_FALSE(fs::exists(node_.BusyFlag()));
}

}  // namespace
}  // namespace zandrel
