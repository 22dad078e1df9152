#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "door/line/caller_line.h"
#include "door/line/flood_guard.h"
#include "door/line/receive_ring.h"
#include "door/line/telnet_codec.h"
#include "door/line/utf8_input.h"
#include "platform/caller_stream.h"
#include "platform/clock.h"

namespace zandrel {

// How the bytes on a handed-over connection are coded.
struct StreamCoding {
  bool telnet = false;  // the telnet byte stream (else the plain bytes of standard I/O)
  bool utf8 = false;    // the caller's terminal shows UTF-8, not code page 437
  bool offer = false;   // the door is the telnet server: it makes its offer first
};

// The caller's line when the host hands over a connection instead of a modem: an inherited
// socket or standard input and output. There is no port to open, no speed and no transmit
// ring to pace by: the caller is there from the start, and output is gathered and written in
// batches, since a byte per system call would cost a socket dearly. Whatever could let the
// caller see the pauses differently flushes the batch first: every look at the input and,
// through the flushing clock and waiter, every pause and every wait.
//
// Bytes the caller typed wait in the same 128-byte ring as on a serial line. Bytes beyond
// what a caller can type are a flood and dropped (FloodGuard). A caller who stops reading
// frees the node after the serial line's stall limit.
class StreamLine : public CallerLine {
 public:
  StreamLine(CallerStream& stream, Clock& clock, StreamCoding coding);
  ~StreamLine() override;
  StreamLine(const StreamLine&) = delete;
  StreamLine& operator=(const StreamLine&) = delete;

  bool CarrierDetected() override;
  bool RxBufferEmpty() override;
  uint8_t ReadByte() override;
  void SendText(std::string_view text) override;
  void ClearRxBuffer() override;
  int PollFd() const override;
  bool HandedOver() const override { return true; }

  // Writes what has been gathered, waiting for room as long as the caller takes something
  // within the stall limit.
  void Flush();
  // How long a wait for input may last, at most `timeout_milliseconds`: while the line rests
  // after a flood it is not polled, and must be looked at again when the rest is over; once
  // the caller is known to be gone, not at all.
  int WaitWithin(int timeout_milliseconds);

  // Output gathered beyond this is written at once.
  static constexpr size_t kBatchBytes = 4096;
  // After a flood, less than this waiting at a look is typing again.
  static constexpr size_t kBurstRead = FloodGuard::kBurstBytes;

 private:
  void TakeArrivedBytes();
  int64_t NowMilliseconds();
  // Writes the batch, or drops what is left of it when the caller is gone, took nothing for
  // the stall limit, or the program was asked to stop (the next key wait ends the visit).
  void WritePending();

  CallerStream& stream_;
  Clock& clock_;
  StreamCoding coding_;
  TelnetDecoder input_;  // with telnet's commands on a socket; Enter folded on both
  Utf8Input utf8_;
  ReceiveRing rx_ring_;
  FloodGuard flood_;
  std::string pending_;
  bool call_lost_ = false;
};

}  // namespace zandrel
