/*
 * Runs StreamLine over FakeCallerStream and FakeClock: output is gathered and then written in
 * batches, flushed by any look at input and, through LineFlushingClock and LineFlushingWaiter, by
 * any pause or wait. The tests cover telnet and UTF-8 coding in both directions, the 128-byte
 * ring, floods that are rested or discarded, and how a stall or hang-up ends the writing. Line()
 * builds the line into an optional, so each test picks its coding, and the flood test rebuilds it
 * for each coding over the same stream and clock.
 */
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

// Sum of every delay the line asked of the fake clock; a stall shows as about the stall limit.
int TotalDelay(const FakeClock& clock) {
  return std::accumulate(clock.delays().begin(), clock.delays().end(), 0);
}

// Each RxBufferEmpty flushes pending output and takes a look at the input, so draining keys also
// writes what was gathered.
std::string Keys(CallerLine& line) {
  std::string keys;
  while (!line.RxBufferEmpty()) keys.push_back(static_cast<char>(line.ReadByte()));
  return keys;
}

class StreamLineTest : public testing::Test {
 protected:
  // emplace destroys any earlier line first, and that destructor writes whatever the old line
  // still had pending.
  StreamLine& Line(StreamCoding coding) {
    line_.emplace(stream_, clock_, coding);
    return *line_;
  }
  FakeCallerStream stream_;
  FakeClock clock_;
  std::optional<StreamLine> line_;
};

// The hang-up turns off both the carrier and the fd to poll.
TEST_F(StreamLineTest, TheCallerIsThereFromTheStart) {
  StreamLine& line = Line({});
  EXPECT_TRUE(line.HandedOver());
  EXPECT_TRUE(line.CarrierDetected());
  EXPECT_EQ(line.PollFd(), FakeCallerStream::kFd);
  stream_.HangUp();
  EXPECT_FALSE(line.CarrierDetected());
  EXPECT_EQ(line.PollFd(), -1);
}

// After the look that found the hang-up, a wait of a minute returns without the fake clock moving
// even a second.
TEST_F(StreamLineTest, AWaitAfterTheLastLookFoundTheCallerGoneEndsAtOnce) {
  StreamLine& line = Line({});
  FakeWaiter inner(clock_);
  LineFlushingWaiter waiter(inner, line);
  stream_.Arrive("k");
  EXPECT_EQ(Keys(line), "k");
  stream_.HangUp();
  EXPECT_TRUE(line.RxBufferEmpty());  // the look that finds the end of the input
  const LocalTime before = clock_.Now();
  waiter.Wait(60000);
  EXPECT_EQ(clock_.Now().minute, before.minute);
  EXPECT_EQ(clock_.Now().second, before.second);
}

// CarrierDetected takes input without flushing, so nothing is written yet; RxBufferEmpty flushes,
// and the five SendText calls leave in one write.
TEST_F(StreamLineTest, OutputIsGatheredUntilTheDoorLooksAtInput) {
  StreamLine& line = Line({});
  line.SendText("\x1b[2J");
  for (char c : std::string("Lane")) line.SendText(std::string(1, c));
  EXPECT_TRUE(line.CarrierDetected());
  EXPECT_EQ(stream_.written(), "");
  EXPECT_TRUE(line.RxBufferEmpty());
  EXPECT_EQ(stream_.written(), "\x1b[2JLane");
  EXPECT_EQ(stream_.writes().size(), 1u);
}

// The 45 ms pause writes "step 1" before it delays, and the waiter flushes ", step 2" before the
// inner wait runs, so the hook sees both.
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

// Pending output is written each time it reaches kBatchBytes (4096), so 10000 one-byte sends take
// at most 10000 / 4096 + 1 = 3 writes.
TEST_F(StreamLineTest, ABigScreenGoesOutInBatchesNotByteByByte) {
  StreamLine& line = Line({});
  for (int i = 0; i < 10000; ++i) line.SendText("x");
  line.Flush();
  EXPECT_EQ(stream_.written(), std::string(10000, 'x'));
  EXPECT_LE(stream_.writes().size(), 10000 / StreamLine::kBatchBytes + 1);
}

// Output 0xFF is doubled. In input the telnet commands are removed, an escaped 0xFF gives one 0xFF
// key, and carriage return with a zero byte gives one Enter. The trailing 0xFF starts a command
// that ends in the next arrival, so only "q" comes through.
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

// The offer is written by the constructor, so it leads everything the screens send; the doubled
// 0xFF follows. The client's answers and requests are taken out of the input, and only "s" is a
// key.
TEST_F(StreamLineTest, AsTheTelnetServerTheDoorMakesItsOfferFirstAndTakesTheAnswersOut) {
  using namespace std::string_literals;
  StreamLine& line = Line({.telnet = true, .utf8 = false, .offer = true});
  line.SendText("\x1b[2J\xFF");
  line.Flush();
  EXPECT_EQ(stream_.written(),
            "\xFF\xFB\x01\xFF\xFB\x03\xFF\xFD\x03\xFF\xFB\x00\xFF\xFD\x00\x1b[2J\xFF\xFF"s);
  // inetutils-telnet's answers and requests, then a key.
  stream_.Arrive("\xFF\xFD\x01\xFF\xFD\x03\xFF\xFB\x03\xFF\xFB\x00\xFF\xFD\x00\xFF\xFB\x1Fs"s);
  EXPECT_EQ(Keys(line), "s");
}

// Without telnet, 0xFF and the byte after it are plain data, while carriage return followed by a
// zero byte, or by a line feed, each fold to one Enter.
TEST_F(StreamLineTest, StandardIoTakesEnterAsOneKeyAndEvery0xFFAsData) {
  StreamLine& line = Line({});
  line.SendText("\xFF");
  line.Flush();
  EXPECT_EQ(stream_.written(), "\xFF");
  stream_.Arrive(std::string("\r\0\xFF\xFB\r\n", 6));
  EXPECT_EQ(Keys(line), "\r\xFF\xFB\r");
}

// Each code page 437 byte goes out as its UTF-8 sequence, here 3 + 3 + 2 bytes. A complete
// two-byte sequence typed back gives one code page key, and a sequence split across arrivals waits
// for its last byte.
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

// 200 keys arrive at one look, and only the ring's 128 are kept.
TEST_F(StreamLineTest, TypeAheadBeyondTheRingIsLostAsOnASerialLine) {
  StreamLine& line = Line({});
  stream_.Arrive(std::string(200, 'k'));
  EXPECT_EQ(Keys(line).size(), 128u);
}

// 200000 bytes of commands, then Q. A look reads at most 16 chunks of 4096 (65536 bytes), leaves
// the rest waiting and starts a rest, during which the line is neither read nor polled and a wait
// lasts only until the rest ends. The commands decode to nothing, so no keys count toward a flood
// and nothing is discarded; Q comes out within a few looks.
TEST_F(StreamLineTest, AFloodOfTelnetCommandsGivesNoKeysAndIsReadARestAtATime) {
  StreamLine& line = Line({.telnet = true, .utf8 = false});
  FakeWaiter inner(clock_);
  LineFlushingWaiter waiter(inner, line);
  std::string flood;
  for (int i = 0; i < 100000; ++i) flood += "\xFF\xF1";
  stream_.Arrive(flood + "Q");
  EXPECT_TRUE(line.RxBufferEmpty());
  const size_t left = stream_.input_waiting();
  EXPECT_GT(left, 0u);  // one look reads a bounded amount
  // Resting, the line is neither read nor polled, and a wait ends when the rest does.
  EXPECT_TRUE(line.RxBufferEmpty());
  EXPECT_EQ(stream_.input_waiting(), left);
  EXPECT_EQ(line.PollFd(), -1);
  waiter.Wait(60000);
  EXPECT_EQ(clock_.Now().hundredths * 10, FloodGuard::kRestMilliseconds);
  std::string keys;
  for (int look = 0; look < 20 && keys.empty(); ++look) {
    keys = Keys(line);
    waiter.Wait(60000);
  }
  EXPECT_EQ(keys, "Q");
  EXPECT_EQ(stream_.discarded(), 0u) << "commands are read, not thrown away";
}

// A fixed spread of byte values: 239 is odd, so each run of 256 bytes holds every value once.
std::string RandomBytes(size_t count) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(i * 239 % 256));
  return bytes;
}

// The first look reads 65536 bytes, the last three of them starting a subnegotiation, and this
// much decoded input is a flood, so both decoders are reset: neither the cut command nor the
// leading partial UTF-8 can swallow a later key. Each later look finds a full burst, throws up to
// 1 MiB away and rests. Once the stream is empty, "H" is less than a burst and ends the flood; "i"
// is then taken at once.
TEST_F(StreamLineTest, AFloodOfBytesGivesNoKeyAndTheKeyAfterItIsTaken) {
  for (const StreamCoding coding : {StreamCoding{}, StreamCoding{.telnet = true, .utf8 = true}}) {
    StreamLine& line = Line(coding);
    FakeWaiter inner(clock_);
    LineFlushingWaiter waiter(inner, line);
    // The first bytes of a UTF-8 key before the flood, and a subnegotiation that the flood
    // cuts off where the first look ends: the key after the flood stands on its own.
    if (coding.utf8) {
      stream_.Arrive("\xE2\x95");
      EXPECT_TRUE(line.RxBufferEmpty());
    }
    stream_.Arrive(RandomBytes(65536 - 3) + "\xFF\xFA\x18" + RandomBytes(3000000));
    int looks = 0;
    for (; stream_.input_waiting() > 0 && looks < 100; ++looks) {
      EXPECT_TRUE(line.RxBufferEmpty());
      waiter.Wait(60000);
    }
    EXPECT_LT(looks, 100) << "the flood is emptied";
    EXPECT_GT(stream_.discarded(), 0u) << "thrown away unread";
    stream_.Arrive("H");
    waiter.Wait(60000);
    EXPECT_EQ(Keys(line), "H");
    stream_.Arrive("i");
    EXPECT_EQ(Keys(line), "i") << "typing again";
  }
}

// The stream takes nothing, so the flush pauses until the stall limit passes, ending within 100 ms
// of it, and marks the call lost. Later output is dropped without a pause.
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

// One byte taken per write is progress, and each restarts the stall wait, so all 100 bytes get
// through and the call is kept.
TEST_F(StreamLineTest, ASlowReaderIsWaitedForAsLongAsItTakesSomething) {
  StreamLine& line = Line({});
  stream_.TakePerWrite(1);
  line.SendText(std::string(100, 'z'));
  line.Flush();
  EXPECT_EQ(stream_.written(), std::string(100, 'z'));
  EXPECT_TRUE(line.CarrierDetected());
}

// A zero-byte write on a hung-up stream ends the flush at once: nothing is written and there is no
// pause.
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
