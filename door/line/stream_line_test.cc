#include "door/line/stream_line.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>

#include "door/line/flush_points.h"
#include "door/line/line_wait.h"
#include "platform/testing/fake_caller_stream.h"
#include "platform/testing/fakes.h"

namespace zandrel {
namespace {

int TotalDelay(const FakeClock& clock) {
  return std::accumulate(clock.delays().begin(), clock.delays().end(), 0);
}

std::string Keys(SerialPort& line) {
  std::string keys;
  while (!line.RxBufferEmpty()) keys.push_back(static_cast<char>(line.ReadByte()));
  return keys;
}

class StreamLineTest : public testing::Test {
 protected:
  StreamLine& Line(StreamCoding coding) {
    line_.emplace(stream_, clock_, coding);
    return *line_;
  }
  FakeCallerStream stream_;
  FakeClock clock_;
  std::optional<StreamLine> line_;
};

TEST_F(StreamLineTest, TheCallerIsThereFromTheStartWhateverThePort) {
  StreamLine& line = Line({});
  EXPECT_TRUE(line.HandedOver());
  EXPECT_TRUE(line.CarrierDetected());
  EXPECT_EQ(line.Open(7), SerialOpenResult::kOpened);
  EXPECT_EQ(line.PollFd(), FakeCallerStream::kFd);
  stream_.HangUp();
  EXPECT_FALSE(line.CarrierDetected());
  EXPECT_EQ(line.PollFd(), -1);
}

TEST_F(StreamLineTest, OutputIsGatheredUntilTheDoorLooksAtInput) {
  StreamLine& line = Line({});
  line.SendText("\x1b[2J");
  for (char c : std::string("Lane")) line.SendByte(static_cast<uint8_t>(c));
  EXPECT_TRUE(line.CarrierDetected());
  EXPECT_EQ(stream_.written(), "");
  EXPECT_TRUE(line.RxBufferEmpty());
  EXPECT_EQ(stream_.written(), "\x1b[2JLane");
  EXPECT_EQ(stream_.writes().size(), 1u);
}

TEST_F(StreamLineTest, PausesAndWaitsSendWhatWasGatheredFirst) {
  StreamLine& line = Line({});
  LineFlushingClock clock(clock_, line);
  FakeWaiter inner(clock_);
  LineFlushingWaiter waiter(inner, line);
  line.SendText("step 1");
  clock.Delay(45);
  EXPECT_EQ(stream_.written(), "step 1");
  EXPECT_EQ(clock_.delays(), (std::vector<int>{45}));
  line.SendText(", step 2");
  std::string seen_while_waiting;
  inner.OnWait([&] { seen_while_waiting = stream_.written(); });
  waiter.Wait(100);
  EXPECT_EQ(seen_while_waiting, "step 1, step 2");
}

TEST_F(StreamLineTest, ABigScreenGoesOutInBatchesNotByteByByte) {
  StreamLine& line = Line({});
  for (int i = 0; i < 10000; ++i) line.SendByte('x');
  line.Flush();
  EXPECT_EQ(stream_.written(), std::string(10000, 'x'));
  EXPECT_LE(stream_.writes().size(), 10000 / StreamLine::kBatchBytes + 1);
}

TEST_F(StreamLineTest, TelnetEscapesOutputAndTakesTheProtocolOutOfInput) {
  StreamLine& line = Line({.telnet = true, .utf8 = false});
  line.SendText("a\xFFz");
  line.Flush();
  EXPECT_EQ(stream_.written(), "a\xFF\xFFz");
  stream_.Arrive(std::string("\xFF\xFB\x18\xFF\xFF\r\0y\xFF", 9));
  EXPECT_EQ(Keys(line), "\xFF\ry");
  stream_.Arrive("\xFD\x01q");  // the end of a command split between reads
  EXPECT_EQ(Keys(line), "q");
}

TEST_F(StreamLineTest, StandardIoTakesEnterAsOneKeyAndEvery0xFFAsData) {
  StreamLine& line = Line({});
  line.SendText("\xFF");
  line.Flush();
  EXPECT_EQ(stream_.written(), "\xFF");
  stream_.Arrive(std::string("\r\0\xFF\xFB\r\n", 6));
  EXPECT_EQ(Keys(line), "\r\xFF\xFB\r");
}

TEST_F(StreamLineTest, Utf8CallerGetsUtf8AndTypesItBack) {
  StreamLine& line = Line({.telnet = true, .utf8 = true});
  line.SendText("\xC9\xCD\xFF");
  line.Flush();
  EXPECT_EQ(stream_.written(), "\xE2\x95\x94\xE2\x95\x90\xC2\xA0");
  stream_.Arrive("\xC3\xA9\xC3");
  EXPECT_EQ(Keys(line), "\x82");
  stream_.Arrive("\xBF");
  EXPECT_EQ(Keys(line), "\x98");
}

TEST_F(StreamLineTest, TypeAheadBeyondTheRingIsLostAsOnASerialLine) {
  StreamLine& line = Line({});
  stream_.Arrive(std::string(300, 'k'));
  EXPECT_EQ(Keys(line).size(), 128u);
}

TEST_F(StreamLineTest, AFloodOfTelnetCommandsGivesNoKeysAndLeavesTheRestForLater) {
  StreamLine& line = Line({.telnet = true, .utf8 = false});
  std::string flood;
  for (int i = 0; i < 20000; ++i) flood += "\xFF\xF1";
  stream_.Arrive(flood + "Q");
  EXPECT_TRUE(line.RxBufferEmpty());
  EXPECT_GT(stream_.input_waiting(), 0u);  // one look reads a bounded amount
  std::string keys;
  for (int look = 0; look < 20 && keys.empty(); ++look) keys = Keys(line);
  EXPECT_EQ(keys, "Q");
}

TEST_F(StreamLineTest, ACallerWhoStopsReadingFreesTheNodeAfterTheStallLimit) {
  StreamLine& line = Line({});
  stream_.StopReading(true);
  line.SendText("farewell");
  line.Flush();
  EXPECT_GE(TotalDelay(clock_), LineWait::kStallLimitMilliseconds);
  EXPECT_LT(TotalDelay(clock_), LineWait::kStallLimitMilliseconds + 100);
  EXPECT_FALSE(line.CarrierDetected());
  // Nothing more is waited for once the call is lost.
  clock_.ClearDelays();
  line.SendText("more");
  line.Flush();
  EXPECT_EQ(TotalDelay(clock_), 0);
}

TEST_F(StreamLineTest, ASlowReaderIsWaitedForAsLongAsItTakesSomething) {
  StreamLine& line = Line({});
  stream_.TakePerWrite(1);
  line.SendText(std::string(100, 'z'));
  line.Flush();
  EXPECT_EQ(stream_.written(), std::string(100, 'z'));
  EXPECT_TRUE(line.CarrierDetected());
}

TEST_F(StreamLineTest, OutputToAHungUpCallerIsDroppedWithoutWaiting) {
  StreamLine& line = Line({});
  stream_.HangUp();
  line.SendText("gone");
  line.Flush();
  EXPECT_EQ(TotalDelay(clock_), 0);
  EXPECT_EQ(stream_.written(), "");
}

}  // namespace
}  // namespace zandrel
