#include "door/line/stream_line.h"

#include "door/line/line_wait.h"
#include "platform/cp437.h"
#include "platform/signals.h"

namespace zandrel {

namespace {
constexpr size_t kReadChunk = 4096;
// A look takes at most this much; what is left waits for the next look after a rest, so that
// a flood of telnet commands costs a little reading a rest and cannot hold the door.
constexpr int kReadsPerLook = 16;
// A look while flooded throws away at most this much, and the sender waits for the next.
constexpr size_t kDiscardPerLook = size_t{1} << 20;
}  // namespace

StreamLine::StreamLine(CallerStream& stream, Clock& clock, StreamCoding coding)
    : stream_(stream), clock_(clock), coding_(coding), input_(coding.telnet) {
  // Said at once and apart from the screens, which may start by clearing what is queued.
  if (coding.offer) {
    pending_ = TelnetServerOffer();
    WritePending();
  }
}

StreamLine::~StreamLine() {
  // The farewell still reaches a caller who reads it; one who does not gets no more time than
  // a stall allows, and a signal to end cuts it short.
  WritePending();
}

bool StreamLine::CarrierDetected() {
  TakeArrivedBytes();
  return !call_lost_ && !stream_.HungUp();
}

bool StreamLine::RxBufferEmpty() {
  Flush();
  TakeArrivedBytes();
  return rx_ring_.empty();
}

uint8_t StreamLine::ReadByte() {
  Flush();
  TakeArrivedBytes();
  return rx_ring_.Take();
}

void StreamLine::SendText(std::string_view text) {
  if (call_lost_) return;
  const std::string shown = coding_.utf8 ? Cp437ToUtf8(text) : std::string(text);
  // UTF-8 never holds a 0xFF byte, so escaping after the conversion is escaping the data.
  pending_ += coding_.telnet ? TelnetEscape(shown) : shown;
  if (pending_.size() >= kBatchBytes) Flush();
}

void StreamLine::ClearRxBuffer() {
  TakeArrivedBytes();
  rx_ring_.Clear();
}

int StreamLine::PollFd() const { return call_lost_ || flood_.resting() ? -1 : stream_.fd(); }

int StreamLine::WaitWithin(int timeout_milliseconds) {
  // A caller found gone by the last look is no longer polled: the wait would last its whole
  // timeout before the visit noticed.
  if (call_lost_ || stream_.fd() < 0) return 0;
  return flood_.WaitWithin(NowMilliseconds(), timeout_milliseconds);
}

int64_t StreamLine::NowMilliseconds() {
  const LocalTime now = clock_.Now();
  return MinutesSinceEpoch(now) * 60000 + now.second * 1000 + now.hundredths * 10;
}

void StreamLine::Flush() { WritePending(); }

void StreamLine::TakeArrivedBytes() {
  const int64_t now = NowMilliseconds();
  if (!flood_.MayLook(now)) return;
  uint8_t chunk[kReadChunk];
  std::string data;
  size_t read = 0;
  if (flood_.flooded()) {
    // Less than a read's worth after a rest is what a caller types: the flood is over.
    read = stream_.Read(chunk, kBurstRead);
    if (read == kBurstRead) {
      stream_.Discard(kDiscardPerLook);
      flood_.Rest(now);
      return;
    }
    flood_.FloodOver();
    input_.Decode(std::string_view(reinterpret_cast<const char*>(chunk), read), data);
  } else {
    for (int reads = 0; reads < kReadsPerLook; ++reads) {
      const size_t n = stream_.Read(chunk, sizeof chunk);
      input_.Decode(std::string_view(reinterpret_cast<const char*>(chunk), n), data);
      read += n;
      if (n < sizeof chunk) break;
    }
    if (read == kReadsPerLook * sizeof chunk) flood_.Rest(now);
  }
  if (data.empty()) return;
  if (!flood_.Typed(now, data.size())) {
    // The stream is cut here: what follows starts afresh once the flood is over.
    input_ = TelnetDecoder(coding_.telnet);
    utf8_ = Utf8Input();
    return;
  }
  std::string keys;
  if (coding_.utf8) {
    utf8_.Decode(data, keys);
  } else {
    keys.swap(data);
  }
  for (char key : keys) rx_ring_.Put(static_cast<uint8_t>(key));
}

void StreamLine::WritePending() {
  LineWait wait(clock_);
  size_t done = 0;
  while (done < pending_.size() && !call_lost_) {
    const size_t taken = stream_.Write(reinterpret_cast<const uint8_t*>(pending_.data() + done),
                                       pending_.size() - done);
    if (taken > 0) {
      done += taken;
      wait.Restart();
      continue;
    }
    // With nobody on the line, or the program asked to stop, the rest is dropped; the door
    // notices at its next carrier test or key wait.
    if (stream_.HungUp() || TerminationRequested()) break;
    if (!wait.Pause()) call_lost_ = true;
  }
  pending_.clear();
}

}  // namespace zandrel
