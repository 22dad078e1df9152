#include "door/line/stream_line.h"

#include "door/line/line_wait.h"
#include "platform/cp437.h"
#include "platform/signals.h"

namespace zandrel {

namespace {
constexpr size_t kReadChunk = 256;
// A look takes at most this much, so that a flood of telnet commands cannot hold the door in
// one look; the rest waits for the next.
constexpr int kReadsPerLook = 16;
}  // namespace

StreamLine::StreamLine(CallerStream& stream, Clock& clock, StreamCoding coding)
    : stream_(stream), clock_(clock), coding_(coding), input_(coding.telnet) {}

StreamLine::~StreamLine() { Close(); }

SerialOpenResult StreamLine::Open(uint16_t) { return SerialOpenResult::kOpened; }

void StreamLine::Close() {
  // The farewell still reaches a caller who reads it; one who does not gets no more time than
  // a stall allows, and a signal to end cuts it short.
  WritePending();
  pending_.clear();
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

void StreamLine::SendByte(uint8_t byte) {
  SendText(std::string_view(reinterpret_cast<const char*>(&byte), 1));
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

int StreamLine::PollFd() const { return call_lost_ ? -1 : stream_.fd(); }

void StreamLine::Flush() { WritePending(); }

void StreamLine::TakeArrivedBytes() {
  uint8_t chunk[kReadChunk];
  std::string data;
  for (int reads = 0; reads < kReadsPerLook; ++reads) {
    const size_t n = stream_.Read(chunk, sizeof chunk);
    input_.Decode(std::string_view(reinterpret_cast<const char*>(chunk), n), data);
    if (n < sizeof chunk) break;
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
