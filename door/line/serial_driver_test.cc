/*
 * Runs SerialDriver over FakeSerialDevice and FakeClock. The fake device records the paths opened,
 * the settings and rates programmed, the bytes on the wire and what is queued or discarded. The
 * fake clock records each delay without sleeping, so a minute-long stall runs at once and
 * TotalDelay reads how long it would have lasted. The tests cover how port numbers map to devices,
 * the set-up done on open and undone on close, the 128-byte receive ring, the 16-byte transmit
 * pacing, and how a stall, a hang-up or SIGTERM ends a wait for room.
 */
#include "door/line/serial_driver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <numeric>
#include <string>

#include "platform/program_exit.h"
#include "platform/signals.h"
#include "platform/testing/fake_serial_device.h"
#include "platform/testing/fakes.h"

namespace zandrel {
namespace {

// Sum of every delay the driver asked of the fake clock, which is the time a wait would have taken
// on a real line.
int TotalDelay(const FakeClock& clock) {
  return std::accumulate(clock.delays().begin(), clock.delays().end(), 0);
}

// Drains the ring without pausing; the fake device hands bytes given to Arrive to the driver's
// next look, so no poll is needed here.
std::string ReadAll(SerialDriver& driver) {
  std::string got;
  while (!driver.RxBufferEmpty()) got += static_cast<char>(driver.ReadByte());
  return got;
}

// Gives `count` consecutive byte values starting at `first`; for example, Numbered(78, 100) is
// bytes 100 through 177. Values above 127 become negative chars but keep their bit pattern.
std::string Numbered(int count, int first = 0) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>(first + i);
  return text;
}

class SerialDriverTest : public ::testing::Test {
 protected:
  FakeSerialDevice device;
  FakeClock clock;
  SerialDriver driver{device, clock};
};

// Ports 1-4 map to ttyS0-3; 0, 5 and 65535 are refused before any device is touched. Each case
// uses a fresh device, so opened_paths shows only that case's open, and a refused port reports no
// carrier.
TEST_F(SerialDriverTest, PortNumbersOpenTheirDevices) {
  const struct {
    uint16_t port;
    SerialOpenResult result;
    const char* path;
  } cases[] = {
      {0, SerialOpenResult::kBadPortNumber, nullptr},
      {5, SerialOpenResult::kBadPortNumber, nullptr},
      {65535, SerialOpenResult::kBadPortNumber, nullptr},
      {1, SerialOpenResult::kOpened, "/dev/ttyS0"},
      {2, SerialOpenResult::kOpened, "/dev/ttyS1"},
      {3, SerialOpenResult::kOpened, "/dev/ttyS2"},
      {4, SerialOpenResult::kOpened, "/dev/ttyS3"},
  };
  for (const auto& c : cases) {
    FakeSerialDevice fresh;
    SerialDriver port(fresh, clock);
    EXPECT_EQ(port.Open(c.port), c.result) << "port " << c.port;
    if (c.path) {
      EXPECT_EQ(fresh.opened_paths(), std::vector<std::string>{c.path}) << "port " << c.port;
      EXPECT_TRUE(port.CarrierDetected()) << "port " << c.port;
    } else {
      EXPECT_TRUE(fresh.opened_paths().empty()) << "port " << c.port;
      EXPECT_FALSE(port.CarrierDetected()) << "port " << c.port;
    }
  }
}

// The refusal must not reopen or reset the first port: only one path is opened, and the byte that
// arrived on port 1 is still read.
TEST_F(SerialDriverTest, SecondOpenIsRefusedAndLeavesThePortAlone) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.Arrive("k");
  EXPECT_EQ(driver.Open(2), SerialOpenResult::kAlreadyOpen);
  EXPECT_EQ(device.opened_paths().size(), 1u);
  EXPECT_EQ(driver.ReadByte(), 'k');
}

// With the device gone, Open answers kNoUart and the driver stays closed: no carrier, no fd to
// poll, and a later Open is not taken for a second open.
TEST_F(SerialDriverTest, MissingDeviceLeavesTheDriverClosed) {
  device.ttys().erase("/dev/ttyS1");
  EXPECT_EQ(driver.Open(2), SerialOpenResult::kNoUart);
  EXPECT_FALSE(driver.CarrierDetected());
  EXPECT_EQ(driver.PollFd(), -1);
  // Still closed, so a later open is not "already open".
  EXPECT_EQ(driver.Open(1), SerialOpenResult::kOpened);
}

// The override replaces whichever port is opened, but the port number is still checked first:
// Open(0) is refused without opening anything, and Open(3) opens the override rather than ttyS2.
TEST_F(SerialDriverTest, DeviceOverrideTakesThePlaceOfTheConfiguredPort) {
  device.ttys().insert("/dev/pts/9");
  SerialDriver port(device, clock, "/dev/pts/9");
  EXPECT_EQ(port.Open(0), SerialOpenResult::kBadPortNumber);
  EXPECT_TRUE(device.opened_paths().empty());
  EXPECT_EQ(port.Open(3), SerialOpenResult::kOpened);
  EXPECT_EQ(device.opened_paths(), std::vector<std::string>{"/dev/pts/9"});
  EXPECT_EQ(port.PollFd(), FakeSerialDevice::kFd);
}

// The failure keeps the device tried and a non-zero system error; output after the failed open
// reaches nothing.
TEST_F(SerialDriverTest, OverrideThatIsNoTtyGivesNoUart) {
  SerialDriver port(device, clock, "/nonexistent/line");
  EXPECT_EQ(port.Open(1), SerialOpenResult::kNoUart);
  EXPECT_EQ(port.LastOpenFailure().device, "/nonexistent/line");
  EXPECT_NE(port.LastOpenFailure().error, 0);
  port.SendText("hello");
  EXPECT_FALSE(port.CarrierDetected());
  EXPECT_TRUE(device.wire().empty());
}

// Bytes typed before the door started are not left for the door to read. The line-control value
// matches the table row for parity 0 with one stop bit, no rate is programmed, and the rate found,
// 2400, stays.
TEST_F(SerialDriverTest, OpeningSetsRaw8N1AndKeepsTheRate) {
  device.Arrive("typed before the door started");
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  EXPECT_EQ(device.settings().line_control, 0x03);
  EXPECT_TRUE(device.rates().empty());
  EXPECT_EQ(device.settings().rate, 2400u);
  EXPECT_TRUE(driver.RxBufferEmpty());
}

// Every row fits 115200 divided by the speed, rounded down, and never less than 1: 9600 gives 12,
// 65535 gives 1, and 230400 gives 1, not 0. Speeds 0 and 1 count as 2 and give 57600.
TEST(SerialDivisorTest, SpeedsGiveTheUartDivisor) {
  const struct {
    uint32_t speed;
    uint32_t divisor;
  } cases[] = {{0, 57600}, {1, 57600}, {2, 57600},  {1200, 96}, {2400, 48},
               {4800, 24}, {9600, 12}, {14400, 8},  {19200, 6}, {38400, 3},
               {57600, 2}, {65535, 1}, {115200, 1}, {230400, 1}};
  for (const auto& c : cases) EXPECT_EQ(DivisorFor(c.speed), c.divisor) << "speed " << c.speed;
}

// The rate set is 115200 over the divisor: 7000 gives divisor 16 and so 7200; 65535 gives divisor
// 1 and so 115200; 0 and 1 give divisor 57600 and so 2.
TEST_F(SerialDriverTest, SetSpeedProgramsTheRateTheDivisorGives) {
  const struct {
    uint32_t speed;
    unsigned rate;
  } cases[] = {{0, 2},         {1, 2},         {300, 300},     {1200, 1200},    {2400, 2400},
               {4800, 4800},   {7000, 7200},   {9600, 9600},   {14400, 14400},  {19200, 19200},
               {38400, 38400}, {50000, 57600}, {57600, 57600}, {65535, 115200}, {115200, 115200}};
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  for (const auto& c : cases) {
    driver.SetSpeed(c.speed);
    EXPECT_EQ(device.settings().rate, c.rate) << "speed " << c.speed;
  }
}

// Each parity code and stop-bit count gives its line-control value; the row for parity 2 and one
// stop bit is the value the next test expects to survive.
TEST_F(SerialDriverTest, FormatCodesGiveLineControlValues) {
  const struct {
    int parity;
    int stop_bits;
    uint8_t line_control;
  } cases[] = {{0, 1, 0x03}, {1, 1, 0x1A}, {2, 1, 0x0A}, {3, 1, 0x3A},
               {4, 1, 0x2A}, {0, 2, 0x07}, {1, 2, 0x1E}, {4, 2, 0x2E}};
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  for (const auto& c : cases) {
    driver.SetFormat(c.parity, c.stop_bits);
    EXPECT_EQ(device.settings().line_control, c.line_control)
        << "parity " << c.parity << " stop bits " << c.stop_bits;
  }
}

// Codes 5 and -1 leave the value SetFormat(2, 1) set, even though the last call asks for two stop
// bits: a bad parity code changes neither part of the format.
TEST_F(SerialDriverTest, UnknownParityCodeChangesNothing) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  driver.SetFormat(2, 1);
  driver.SetFormat(5, 1);
  driver.SetFormat(-1, 2);
  EXPECT_EQ(device.settings().line_control, 0x0A);
}

// After Close the whole settings record equals the snapshot taken before Open. The second Close
// finds the port already closed, so the device sees one close only.
TEST_F(SerialDriverTest, CloseRestoresTheDeviceAsFound) {
  const FakeTtySettings found = device.settings();
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  driver.SetSpeed(14400);
  driver.SetFormat(1, 2);
  driver.Close();
  EXPECT_EQ(device.settings(), found);
  EXPECT_FALSE(device.is_open());
  driver.Close();
  EXPECT_EQ(device.closes(), 1);
}

// The destructor closes the port and puts back the rate found (2400), undoing the 9600 set while
// open.
TEST_F(SerialDriverTest, DestroyingTheDriverClosesThePort) {
  {
    SerialDriver port(device, clock);
    ASSERT_EQ(port.Open(4), SerialOpenResult::kOpened);
    port.SetSpeed(9600);
  }
  EXPECT_FALSE(device.is_open());
  EXPECT_EQ(device.settings().rate, 2400u);
}

// Round 0 has never opened; round 1 has opened and closed. In both, every call leaves the device
// untouched: nothing written or programmed, the three waiting bytes not taken, and no pause.
TEST_F(SerialDriverTest, EveryOperationIsHarmlessWhileClosed) {
  device.Arrive("xyz");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "never opened" : "after close");
    EXPECT_FALSE(driver.CarrierDetected());
    EXPECT_TRUE(driver.RxBufferEmpty());
    EXPECT_EQ(driver.ReadByte(), 0);
    EXPECT_TRUE(driver.TxBufferHasRoom());
    driver.SendText("a");
    driver.SendText("bcd");
    driver.SetSpeed(1200);
    driver.SetFormat(1, 1);
    driver.ClearRxBuffer();
    driver.ClearTxBuffer();
    driver.Close();
    EXPECT_EQ(driver.PollFd(), -1);
    EXPECT_TRUE(device.wire().empty());
    EXPECT_TRUE(device.rates().empty());
    EXPECT_EQ(device.input_waiting(), 3u);
    EXPECT_TRUE(clock.delays().empty());
    if (round == 0) {
      EXPECT_TRUE(device.opened_paths().empty());
      ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
      device.Arrive("xyz");
      driver.Close();
    }
  }
}

// 129 bytes arrive at one look; the ring holds 128, so only the last byte (value 128) is lost.
// Reading past the end then gives 0.
TEST_F(SerialDriverTest, ByteArrivingAtAFullRingIsLostAndOrderKept) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.Arrive(Numbered(129));
  EXPECT_EQ(ReadAll(driver), Numbered(128));
  EXPECT_EQ(driver.ReadByte(), 0);
}

// After 100 arrive and 50 are read, 50 wait and 78 places are free, so bytes 100-177 are kept and
// 178-199 lost. The ring's positions pass its 128-byte end along the way, yet order holds.
TEST_F(SerialDriverTest, RingKeepsOrderAcrossItsEnd) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.Arrive(Numbered(100));
  std::string got;
  for (int i = 0; i < 50; ++i) got += static_cast<char>(driver.ReadByte());
  // 50 wait, room for 78 of the next 100.
  device.Arrive(Numbered(100, 100));
  got += ReadAll(driver);
  EXPECT_EQ(got, Numbered(100) + Numbered(78, 100));
}

// Sent as two halves of 128 so that the ring never overflows; every value, 0 and those above 127
// included, comes back unchanged.
TEST_F(SerialDriverTest, EveryByteValueIsTakenAsItCame) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  const std::string all = Numbered(256);
  device.Arrive(all.substr(0, 128));
  std::string got = ReadAll(driver);
  device.Arrive(all.substr(128));
  got += ReadAll(driver);
  EXPECT_EQ(got, all);
}

// An empty ring reads as 0, the same as a received zero byte, so RxBufferEmpty is what tells them
// apart; the empty reads do not disturb the bytes that come later.
TEST_F(SerialDriverTest, ReadingAnEmptyRingGivesZeroAndLosesNothing) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  EXPECT_EQ(driver.ReadByte(), 0);
  EXPECT_EQ(driver.ReadByte(), 0);
  device.Arrive("AB");
  EXPECT_FALSE(driver.RxBufferEmpty());
  EXPECT_EQ(driver.ReadByte(), 'A');
  EXPECT_EQ(driver.ReadByte(), 'B');
  EXPECT_TRUE(driver.RxBufferEmpty());
}

// ClearRxBuffer first takes what the device still holds, so "34" is dropped along with "12"; only
// what arrives after the clear is read.
TEST_F(SerialDriverTest, ClearRxBufferDropsEverythingAlreadyArrived) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.Arrive("12");
  EXPECT_FALSE(driver.RxBufferEmpty());
  device.Arrive("34");  // typed during an animation, still in the device
  driver.ClearRxBuffer();
  EXPECT_TRUE(driver.RxBufferEmpty());
  device.Arrive("5");
  EXPECT_EQ(driver.ReadByte(), '5');
}

// With the fake draining one byte each time it is asked, the queue stays at 16 bytes or fewer;
// reaching at least 15 shows the driver keeps it nearly full instead of trickling. Close waits for
// the rest, so nothing is discarded.
TEST_F(SerialDriverTest, OutputNeverRunsMoreThanSixteenBytesAheadOfTheWire) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.SetDrainPerAsk(1);
  std::string text;
  for (int i = 0; i < 300; ++i) text += static_cast<char>('a' + i % 26);
  driver.SendText(text.substr(0, 200));
  EXPECT_LE(device.queued(), 16u);
  for (char c : text.substr(200)) driver.SendText(std::string(1, c));
  EXPECT_LE(device.most_queued(), 16u);
  EXPECT_GE(device.most_queued(), 15u);
  driver.Close();
  EXPECT_EQ(device.wire(), text);
  EXPECT_EQ(device.discarded(), 0u);
}

// The device takes only 5 bytes at a time, fewer than the 16-byte ring, so SendText must keep
// handing over what is left until all 256 bytes are on the wire in order.
TEST_F(SerialDriverTest, FullDeviceTakesTheRestWhenItHasRoom) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.SetCapacity(5);
  device.SetDrainPerAsk(3);
  const std::string text = Numbered(256);
  driver.SendText(text);
  driver.Close();
  EXPECT_EQ(device.wire(), text);
}

// With CTS held nothing drains: at 15 queued there is still room, and the 16th byte fills the
// ring. Filling it costs no pause.
TEST_F(SerialDriverTest, TxBufferHasRoomWhileFewerThanSixteenQueued) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.HoldCts(true);
  driver.SendText(std::string(15, 'x'));
  EXPECT_TRUE(driver.TxBufferHasRoom());
  driver.SendText("y");
  EXPECT_FALSE(driver.TxBufferHasRoom());
  EXPECT_TRUE(clock.delays().empty());
}

// With the ring full and CTS held, "more" waits. The total delay reaches the stall limit and stops
// within 100 ms of it; the call is then given up and the queue emptied. Later output and Close
// neither wait nor write.
TEST_F(SerialDriverTest, CtsHeldOffForAMinuteLosesTheCall) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.HoldCts(true);
  driver.SendText(std::string(16, 'x'));
  ASSERT_TRUE(clock.delays().empty());
  driver.SendText("more");
  EXPECT_GE(TotalDelay(clock), SerialDriver::kStallLimitMilliseconds);
  EXPECT_LT(TotalDelay(clock), SerialDriver::kStallLimitMilliseconds + 100);
  EXPECT_FALSE(driver.CarrierDetected());
  EXPECT_EQ(device.queued(), 0u);
  // Once the call is given up, output is dropped without waiting again.
  clock.ClearDelays();
  driver.SendText("still more");
  driver.Close();
  EXPECT_TRUE(clock.delays().empty());
  EXPECT_TRUE(device.wire().empty());
}

// EXPECT_EXIT runs the block in a child process. Once SIGTERM has been raised under the handlers,
// SendText on a full ring returns without a single pause, and exit code 3 reports a total delay of
// zero.
TEST_F(SerialDriverTest, TerminationSignalEndsTheWaitForRoom) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.HoldCts(true);
  driver.SendText(std::string(16, 'x'));
  EXPECT_EXIT(
      {
        InstallSignalHandlers();
        raise(SIGTERM);
        driver.SendText("y");
        std::exit(TotalDelay(clock) == 0 ? 3 : 4);
      },
      testing::ExitedWithCode(3), "");
}

// The hook frees CTS once the delays reach a second short of the stall limit, so the wait ends
// just before the call would be given up: the carrier stays, and all 40 bytes reach the wire.
TEST_F(SerialDriverTest, CtsBackWithinTheMinuteKeepsTheCall) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.HoldCts(true);
  device.OnAsk([&] {
    if (TotalDelay(clock) >= SerialDriver::kStallLimitMilliseconds - 1000) device.HoldCts(false);
  });
  const std::string text = Numbered(40, 'A');
  driver.SendText(text);
  EXPECT_TRUE(driver.CarrierDetected());
  driver.Close();
  EXPECT_EQ(device.wire(), text);
}

// Hanging up while the ring is full makes the next SendText return at once rather than wait for
// room.
TEST_F(SerialDriverTest, LostCarrierEndsTheWaitForRoomAtOnce) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.HoldCts(true);
  driver.SendText(std::string(16, 'x'));
  device.HangUp();
  driver.SendText("after the caller left");
  EXPECT_TRUE(clock.delays().empty());
  EXPECT_FALSE(driver.CarrierDetected());
}

// With one byte drained per ask, bytes are still queued after SendText; Close lets all 19 reach
// the wire before closing.
TEST_F(SerialDriverTest, CloseLetsQueuedBytesReachTheWireFirst) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.SetDrainPerAsk(1);
  driver.SendText("Thanks for playing!");
  ASSERT_GT(device.queued(), 0u);
  driver.Close();
  EXPECT_EQ(device.wire(), "Thanks for playing!");
}

// With CTS held, the 6 bytes of "unsent" stay queued; once the carrier is gone, Close discards
// exactly those 6 without a pause and still closes the device.
TEST_F(SerialDriverTest, CloseAfterTheCarrierIsGoneDiscardsWhatIsQueued) {
  ASSERT_EQ(driver.Open(1), SerialOpenResult::kOpened);
  device.HoldCts(true);
  driver.SendText("unsent");
  device.HangUp();
  driver.Close();
  EXPECT_EQ(device.discarded(), 6u);
  EXPECT_TRUE(clock.delays().empty());
  EXPECT_FALSE(device.is_open());
}

}  // namespace
}  // namespace zandrel
