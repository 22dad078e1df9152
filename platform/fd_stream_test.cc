/*
 * Runs FdStream over a real socket pair and a pseudo-terminal. It checks that reads never wait and
 * that a full socket is told apart from a closed peer. It checks that a terminal's flags come back
 * exactly and which descriptors may carry a caller. The last two tests check that TerminalMode
 * clears echo, line editing, signals and output processing while it lives, restores them after,
 * and leaves a pipe alone.
 */
#include "platform/fd_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/terminal_mode.h"
#include "platform/testing/pseudo_terminal.h"

namespace zandrel {
namespace {

// Ends that socketpair failed to make stay -1, and CloseCaller marks its end -1, so the destructor
// closes each open end once.
class SocketPair {
 public:
  SocketPair() { socketpair(AF_UNIX, SOCK_STREAM, 0, ends_); }
  ~SocketPair() {
    for (int fd : ends_) {
      if (fd >= 0) close(fd);
    }
  }
  int door() const { return ends_[0]; }
  int caller() const { return ends_[1]; }
  void CloseCaller() {
    close(ends_[1]);
    ends_[1] = -1;
  }

 private:
  int ends_[2] = {-1, -1};
};

std::string ReadAll(CallerStream& stream) {
  std::string got;
  uint8_t buffer[64];
  // Stops at the first 0, which for a non-blocking stream also means nothing more is waiting yet.
  for (size_t n; (n = stream.Read(buffer, sizeof buffer)) > 0;) {
    got.append(reinterpret_cast<char*>(buffer), n);
  }
  return got;
}

TEST(FdStreamTest, SocketCarriesBothWaysWithoutBlocking) {
  SocketPair pair;
  FdStream stream(pair.door(), pair.door());
  uint8_t buffer[8];
  EXPECT_EQ(stream.Read(buffer, sizeof buffer), 0u);  // nothing yet: no wait
  ASSERT_EQ(write(pair.caller(), "key", 3), 3);
  EXPECT_EQ(ReadAll(stream), "key");
  EXPECT_EQ(stream.Write(reinterpret_cast<const uint8_t*>("out"), 3), 3u);
  char got[8] = {};
  EXPECT_EQ(read(pair.caller(), got, sizeof got), 3);
  EXPECT_FALSE(stream.HungUp());
  EXPECT_EQ(stream.fd(), pair.door());
  // The host's own copy of the socket keeps blocking: the door changes none of its flags.
  EXPECT_EQ(fcntl(pair.door(), F_GETFL) & O_NONBLOCK, 0);
}

// After a hundred 64 KiB writes the test expects the socket buffer to be full: one more write
// takes 0, and that refusal is not a hang-up.
TEST(FdStreamTest, ASocketThatFillsUpTakesNothingMore) {
  SocketPair pair;
  FdStream stream(pair.door(), pair.door());
  const std::string block(65536, 'x');
  size_t taken = 0;
  for (int i = 0; i < 100; ++i) {
    taken += stream.Write(reinterpret_cast<const uint8_t*>(block.data()), block.size());
  }
  EXPECT_GT(taken, 0u);
  EXPECT_EQ(stream.Write(reinterpret_cast<const uint8_t*>(block.data()), block.size()), 0u);
  EXPECT_FALSE(stream.HungUp());
}

TEST(FdStreamTest, ACallerWhoClosesIsGoneForReadsWritesAndPolls) {
  {
    SocketPair pair;
    FdStream stream(pair.door(), pair.door());
    // No read is made, so HungUp must learn of the close from its poll.
    pair.CloseCaller();
    EXPECT_TRUE(stream.HungUp());
    EXPECT_EQ(stream.fd(), -1);
  }
  {
    SocketPair pair;
    FdStream stream(pair.door(), pair.door());
    pair.CloseCaller();
    uint8_t buffer[4];
    // Here the read itself sees end of file and sets the flag.
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 0u);
    EXPECT_TRUE(stream.HungUp());
  }
  {
    // A write to a closed peer fails with EPIPE; the door lives on (no SIGPIPE).
    SocketPair pair;
    FdStream stream(pair.door(), pair.door());
    shutdown(pair.caller(), SHUT_RD);
    pair.CloseCaller();
    // The writes do not block, so the loop cannot hang; whichever write fails sets the flag
    // through CallerGone.
    for (int i = 0; i < 3; ++i) stream.Write(reinterpret_cast<const uint8_t*>("x"), 1);
    EXPECT_TRUE(stream.HungUp());
  }
}

TEST(FdStreamTest, TerminalPairIsMadeNonBlockingForTheVisitAndPutBack) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  const int found = fcntl(pty.slave(), F_GETFL);
  ASSERT_EQ(found & O_NONBLOCK, 0);
  {
    FdStream stream(pty.slave(), pty.slave());
    EXPECT_NE(fcntl(pty.slave(), F_GETFL) & O_NONBLOCK, 0);
    uint8_t buffer[4];
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 0u);
    EXPECT_FALSE(stream.HungUp());
  }
  // The whole flag word must come back, not only the O_NONBLOCK bit.
  EXPECT_EQ(fcntl(pty.slave(), F_GETFL), found);
}

TEST(FdStreamTest, TerminalWhoseHostClosesIsGone) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  FdStream stream(pty.slave(), pty.slave());
  // No read or write follows, so HungUp must see this through its poll.
  pty.HangUp();
  EXPECT_TRUE(stream.HungUp());
}

TEST(FdStreamTest, OnlyOpenSocketsAndTerminalsCarryACaller) {
  SocketPair pair;
  PseudoTerminal pty;
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  EXPECT_STREQ(CallerDescriptorProblem(pair.door()), "");
  EXPECT_STREQ(CallerDescriptorProblem(pty.slave()), "");
  // A pipe is open but is neither a socket nor a terminal; -1 and a just-closed descriptor fail
  // the open check instead.
  EXPECT_STRNE(CallerDescriptorProblem(pipe_ends[0]), "");
  EXPECT_STRNE(CallerDescriptorProblem(-1), "");
  close(pipe_ends[0]);
  EXPECT_STRNE(CallerDescriptorProblem(pipe_ends[0]), "");
  close(pipe_ends[1]);
}

TEST(TerminalModeTest, CookedTerminalIsRawForTheVisitAndCookedAfter) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  termios cooked{};
  ASSERT_EQ(tcgetattr(pty.slave(), &cooked), 0);
  cooked.c_lflag |= ECHO | ICANON | ISIG;
  cooked.c_iflag |= ICRNL;
  cooked.c_oflag |= OPOST | ONLCR;
  ASSERT_EQ(tcsetattr(pty.slave(), TCSANOW, &cooked), 0);
  {
    TerminalMode raw(pty.slave(), MakeRaw);
    EXPECT_TRUE(raw.active());
    termios now{};
    ASSERT_EQ(tcgetattr(pty.slave(), &now), 0);
    EXPECT_EQ(now.c_lflag & (ECHO | ICANON | ISIG), 0u);
    EXPECT_EQ(now.c_iflag & ICRNL, 0u);
    EXPECT_EQ(now.c_oflag & OPOST, 0u);
  }
  // Read after `raw` is destroyed: all three flag words must equal the cooked ones exactly.
  termios after{};
  ASSERT_EQ(tcgetattr(pty.slave(), &after), 0);
  EXPECT_EQ(after.c_lflag, cooked.c_lflag);
  EXPECT_EQ(after.c_iflag, cooked.c_iflag);
  EXPECT_EQ(after.c_oflag, cooked.c_oflag);
}

TEST(TerminalModeTest, NotATerminalIsLeftAlone) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  // A pipe has no terminal attributes, so TerminalMode reports itself inactive.
  EXPECT_FALSE(TerminalMode(pipe_ends[0], MakeRaw).active());
  close(pipe_ends[0]);
  close(pipe_ends[1]);
}

}  // namespace
}  // namespace zandrel
