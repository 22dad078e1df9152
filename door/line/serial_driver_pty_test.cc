// The driver over a real Linux tty: a pseudo-terminal whose master side plays the caller.
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>

#include <string>

#include "door/line/serial_driver.h"
#include "platform/termios2_speed.h"
#include "platform/testing/fakes.h"
#include "platform/testing/pseudo_terminal.h"
#include "platform/tty_device.h"

namespace zandrel {
namespace {

// Builds the values 0 through 255 in order, one char each, so a round trip can be compared byte
// for byte.
std::string AllByteValues() {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  return all;
}

// A clock for a caller who reads a little whenever the door pauses.
class ReadingCallerClock : public FakeClock {
 public:
  // Each pause the driver takes while waiting for room also gathers what the master side has
  // received, so the tty's output buffer empties as the door writes; `received` keeps it in order.
  explicit ReadingCallerClock(const PseudoTerminal& line) : line_(line) {}
  void Delay(int milliseconds) override {
    FakeClock::Delay(milliseconds);
    received += line_.Received(0, 1000);
  }
  std::string received;

 private:
  const PseudoTerminal& line_;
};

// Members are built in declaration order: the pseudo-terminal first, since the clock holds a
// reference to it, then the device and clock the driver refers to. The driver gets the slave's
// path as its override, so Open(1) opens that and not /dev/ttyS0.
class SerialDriverPtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(line.ok());
    ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  }
  // Polls the driver's fd, at most 200 times for 10 ms each, until the ring holds something, then
  // drains it. Bytes typed on the master side take a moment to reach the slave.
  std::string ReadAll() {
    std::string got;
    for (int tries = 0; tries < 200 && driver.RxBufferEmpty(); ++tries) {
      pollfd ready{driver.PollFd(), POLLIN, 0};
      poll(&ready, 1, 10);
    }
    while (!driver.RxBufferEmpty()) got += static_cast<char>(driver.ReadByte());
    return got;
  }

  PseudoTerminal line;
  TtyDevice device;
  ReadingCallerClock clock{line};
  SerialDriver driver{device, clock, line.path()};
};

// TtyRate reads the slave's own setting: speed 0 counts as 2, and 50000 gives the 57600 that its
// divisor yields.
TEST_F(SerialDriverPtyTest, SpeedsReadBackFromTheDevice) {
  const struct {
    uint16_t speed;
    unsigned rate;
  } cases[] = {{0, 2},         {1200, 1200},   {2400, 2400},   {9600, 9600},
               {14400, 14400}, {19200, 19200}, {38400, 38400}, {50000, 57600}};
  for (const auto& c : cases) {
    driver.SetSpeed(c.speed);
    EXPECT_EQ(TtyRate(line.slave()), c.rate) << "speed " << c.speed;
  }
}

// Before the hang-up, a zero-timeout poll finds nothing ready; the hang-up makes the fd ready at
// once. Output after that ends without a single pause.
TEST_F(SerialDriverPtyTest, CarrierLostWithinAPollWhenTheCallerHangsUp) {
  EXPECT_TRUE(driver.CarrierDetected());
  pollfd ready{driver.PollFd(), POLLIN, 0};
  EXPECT_EQ(poll(&ready, 1, 0), 0);
  line.HangUp();
  // A key wait polling the line wakes at once and finds no carrier.
  EXPECT_EQ(poll(&ready, 1, 5000), 1);
  EXPECT_FALSE(driver.CarrierDetected());
  driver.SendText("nobody hears this");
  EXPECT_TRUE(clock.delays().empty());
}

// Typed as two halves of 128, because the ring holds 128 and a burst of 256 would lose the second
// half.
TEST_F(SerialDriverPtyTest, EveryByteValuePassesBothWays) {
  const std::string all = AllByteValues();
  line.Type(all.substr(0, 128));
  std::string got = ReadAll();
  line.Type(all.substr(128));
  got += ReadAll();
  EXPECT_EQ(got, all);

  driver.SendText(all);
  EXPECT_EQ(line.Received(1000), all);
}

// Waits, yielding between checks, until FIONREAD on the slave reports all 300 bytes waiting, so
// the whole burst is there at the driver's first look. Only the first 128 are kept, and the later
// "Q" shows that the ring still works.
TEST_F(SerialDriverPtyTest, CallerTypingTooMuchLosesTheOverflowOnly) {
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += static_cast<char>('0' + i % 10);
  line.Type(typed);
  // Everything the tty holds is taken at the next look; what the ring cannot hold is lost.
  int waiting = 0;
  for (int tries = 0; tries < 100000 && waiting < 300; ++tries) {
    ioctl(line.slave(), FIONREAD, &waiting);
    sched_yield();
  }
  ASSERT_EQ(waiting, 300);
  EXPECT_EQ(ReadAll(), typed.substr(0, 128));
  line.Type("Q");
  EXPECT_EQ(ReadAll(), "Q");
}

// 200000 bytes is more than the pseudo-terminal buffers, so SendText must pause for room, and each
// pause reads some of the output back. The final Received collects the rest, and the carrier
// survives the slow reader.
TEST_F(SerialDriverPtyTest, SlowCallerGetsEveryByteInOrder) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += static_cast<char>('A' + i % 23);
  driver.SendText(text);
  EXPECT_FALSE(clock.delays().empty()) << "the pseudo-terminal never filled up";
  clock.received += line.Received(100);
  EXPECT_EQ(clock.received, text);
  EXPECT_TRUE(driver.CarrierDetected());
}

// A plain FakeClock reads nothing back, so no wait for room gets anywhere. The stall limit passes
// in fake time and the call is given up although the pseudo-terminal is still there.
TEST(SerialDriverPtyStallTest, CallerWhoReadsNothingForAMinuteIsGivenUp) {
  PseudoTerminal line;
  ASSERT_TRUE(line.ok());
  TtyDevice device;
  FakeClock clock;
  SerialDriver driver(device, clock, line.path());
  ASSERT_EQ(driver.Open(2), SerialOpenResult::kOpened);
  driver.SendText(std::string(200000, 'x'));
  EXPECT_FALSE(driver.CarrierDetected());
}

// HUPCL and canonical echo are set on the slave first. While the port is open, the driver clears
// HUPCL, so closing does not drop DTR, and clears ICANON. After the driver's scope ends, each flag
// word and the rate match what was found, and the found rate is not 14400, so the check shows a
// real restore.
TEST(SerialDriverPtyCloseTest, ClosingPutsTheTtyBackAsFound) {
  PseudoTerminal line;
  ASSERT_TRUE(line.ok());
  termios found{};
  tcgetattr(line.slave(), &found);
  found.c_cflag |= HUPCL;
  found.c_lflag |= ICANON | ECHO;
  ASSERT_EQ(tcsetattr(line.slave(), TCSANOW, &found), 0);
  const unsigned found_rate = TtyRate(line.slave());
  {
    TtyDevice device;
    FakeClock clock;
    SerialDriver driver(device, clock, line.path());
    ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
    driver.SetSpeed(14400);
    driver.SetFormat(0, 1);
    termios open{};
    tcgetattr(line.slave(), &open);
    EXPECT_FALSE(open.c_cflag & HUPCL) << "closing would drop DTR";
    EXPECT_FALSE(open.c_lflag & ICANON);
  }
  termios after{};
  tcgetattr(line.slave(), &after);
  EXPECT_EQ(after.c_iflag, found.c_iflag);
  EXPECT_EQ(after.c_oflag, found.c_oflag);
  EXPECT_EQ(after.c_cflag, found.c_cflag);
  EXPECT_EQ(after.c_lflag, found.c_lflag);
  EXPECT_EQ(TtyRate(line.slave()), found_rate);
  EXPECT_NE(found_rate, 14400u);
}

}  // namespace
}  // namespace zandrel
