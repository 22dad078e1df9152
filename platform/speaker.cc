/*
 * Ignores the frequency: rings the terminal's bell, then blocks for the tone's length on the
 * clock.
 */
#include "platform/speaker.h"

#include "platform/clock.h"
#include "platform/terminal_output.h"

namespace zandrel {

void TerminalBellSpeaker::Beep(int /*frequency_hz*/, int milliseconds) {
  terminal_.Put("\a");
  clock_.Delay(milliseconds);
}

}  // namespace zandrel
