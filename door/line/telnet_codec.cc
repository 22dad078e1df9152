/*
 * Takes the telnet protocol out of incoming bytes with a byte-at-a-time state machine. Its state
 * lasts between Decode calls, so a sequence split across reads resumes where it stopped.
 * TelnetEscape and TelnetServerOffer build the outgoing side. Decode only hands each byte to Take,
 * which appends data bytes to the caller's string and never clears it.
 */
#include "door/line/telnet_codec.h"

namespace zandrel {

namespace {
constexpr uint8_t kIac = 255;
constexpr uint8_t kSubnegotiationBegin = 250;
constexpr uint8_t kSubnegotiationEnd = 240;  // also the lowest telnet command
constexpr uint8_t kWill = 251;
constexpr uint8_t kDo = 253;
constexpr uint8_t kDont = 254;
constexpr uint8_t kCr = '\r';
constexpr uint8_t kLf = '\n';
constexpr uint8_t kNul = 0;

constexpr uint8_t kBinary = 0;
constexpr uint8_t kEcho = 1;
constexpr uint8_t kSuppressGoAhead = 3;

struct OptionRequest {
  uint8_t verb;
  uint8_t option;
};
constexpr OptionRequest kServerOffer[] = {
    {kWill, kEcho}, {kWill, kSuppressGoAhead}, {kDo, kSuppressGoAhead}, {kWill, kBinary},
    {kDo, kBinary},
};
}  // namespace

void TelnetDecoder::Decode(std::string_view arrived, std::string& data) {
  for (char c : arrived) Take(static_cast<uint8_t>(c), data);
}

void TelnetDecoder::Take(uint8_t byte, std::string& data) {
  switch (state_) {
    case State::kAfterCr:
      state_ = State::kData;
      // Only the byte straight after a CR is checked here. With CR LF or CR NUL the CR is already
      // appended and the second byte is dropped. Any other byte falls through as data, so CR CR
      // stays two CRs.
      if (byte == kNul || byte == kLf) return;
      [[fallthrough]];
    case State::kData:
      if (byte == kIac && commands_) {
        state_ = State::kCommand;
        return;
      }
      data.push_back(static_cast<char>(byte));
      if (byte == kCr) state_ = State::kAfterCr;
      return;
    case State::kCommand:
      if (byte == kIac) {
        data.push_back(static_cast<char>(kIac));
        state_ = State::kData;
      } else if (byte < kSubnegotiationEnd) {
        // No command: a host that has decoded the stream already passed a lone 0xFF on.
        data.push_back(static_cast<char>(kIac));
        state_ = State::kData;
        // Feeding the byte through again lets it act as usual, so IAC CR NUL gives 0xFF CR.
        Take(byte, data);
      } else if (byte == kSubnegotiationBegin) {
        state_ = State::kSubnegotiation;
      } else if (byte >= kWill && byte <= kDont) {
        state_ = State::kOption;
      } else {
        state_ = State::kData;
      }
      return;
    case State::kOption:
      state_ = State::kData;
      // The option byte is dropped with no reply sent.
      return;
    case State::kSubnegotiation:
      if (byte == kIac) state_ = State::kSubIac;
      return;
    case State::kSubIac:
      // IAC IAC inside is an escaped data byte of the option; anything but SE keeps it going.
      state_ = byte == kSubnegotiationEnd ? State::kData : State::kSubnegotiation;
      return;
  }
}

std::string TelnetEscape(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    out.push_back(c);
    if (static_cast<uint8_t>(c) == kIac) out.push_back(c);
  }
  return out;
}

std::string TelnetServerOffer() {
  std::string offer;
  for (const OptionRequest& request : kServerOffer) {
    // Each request becomes the three bytes IAC, verb, option, so the five entries give 15 bytes.
    offer += {static_cast<char>(kIac), static_cast<char>(request.verb),
              static_cast<char>(request.option)};
  }
  return offer;
}

}  // namespace zandrel
