#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zandrel {

// The telnet byte stream of a caller whose host has already negotiated binary transfer, echo
// and suppress-go-ahead: the door negotiates nothing and refuses nothing, it only takes the
// protocol out of what arrives and escapes its own data.
//
// From the caller: IAC IAC is one 0xFF data byte; IAC WILL/WONT/DO/DONT x and the two-byte
// commands are dropped; IAC SB ... IAC SE is dropped whole; CR NUL and CR LF are one CR (the
// Enter key of a telnet client). A sequence split between two reads is carried over, so the
// decoder is fed whatever each read returns.
//
// Some hosts hand over a socket whose bytes they have decoded already (Synchronet's relay):
// there a 0xFF the caller typed arrives alone. IAC followed by a byte that is no command
// (below 0xF0) is therefore that 0xFF and then the byte, so both kinds of socket read alike
// for everything but a 0xFF typed just before a byte of 0xF0 or above.
//
// A caller on standard I/O arrives through a host that has taken the telnet commands out
// already, but still passes the client's Enter as CR NUL: that decoder is made without
// commands, where 0xFF is a data byte like any other.
class TelnetDecoder {
 public:
  explicit TelnetDecoder(bool commands = true) : commands_(commands) {}

  // Appends the caller's data bytes in `arrived` to `data`.
  void Decode(std::string_view arrived, std::string& data);

 private:
  enum class State : uint8_t { kData, kAfterCr, kCommand, kOption, kSubnegotiation, kSubIac };
  void Take(uint8_t byte, std::string& data);

  bool commands_;
  State state_ = State::kData;
};

// The door's bytes as the telnet stream carries them: every 0xFF doubled.
std::string TelnetEscape(std::string_view bytes);

// What the door says first when it is the telnet server itself, with no BBS to negotiate for
// it: it will echo and both sides suppress go-ahead, which takes a stock client out of line
// mode (every key is sent at once and not echoed by the client), and both ways are binary,
// so that code page 437 and UTF-8 pass whole. The client's answers are taken out like any
// other command; one that refuses just keeps its own ways.
std::string TelnetServerOffer();

}  // namespace zandrel
