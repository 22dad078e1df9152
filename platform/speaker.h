#pragma once

namespace zandrel {

class Clock;
class TerminalOutput;

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Sounds a tone for the given time, then stays silent; returns after the tone.
  virtual void Beep(int frequency_hz, int milliseconds) = 0;
};

// A terminal has no tone generator: it rings its bell and waits out the tone's length.
class TerminalBellSpeaker : public Speaker {
 public:
  TerminalBellSpeaker(TerminalOutput& terminal, Clock& clock) : terminal_(terminal), clock_(clock) {}
  void Beep(int frequency_hz, int milliseconds) override;

 private:
  TerminalOutput& terminal_;
  Clock& clock_;
};

}  // namespace zandrel
