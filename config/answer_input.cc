#include "config/answer_input.h"

#include <cstdint>

#include "config/text_screen.h"
#include "platform/program_exit.h"
#include "platform/screen_model.h"
#include "platform/signals.h"

namespace zandrel {

namespace {

constexpr uint8_t kEnter = 13;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kExtendedKey = 0;
// A wait for a key wakes up at least this often; keys and signals wake it at once.
constexpr int kLongestWaitMs = 60000;

uint8_t NextKey(Keyboard& keyboard, InputWaiter& waiter) {
  while (!keyboard.KeyWaiting()) {
    if (TerminationRequested() || HangupSeen()) EndProgram(kBrokenOffExitCode);
    try {
      waiter.Wait(kLongestWaitMs);
    } catch (const ProgramExit&) {
      // The waiter ends a run on a termination signal as an orderly end; here nothing has
      // been written yet, so it is not one.
      EndProgram(kBrokenOffExitCode);
    }
  }
  return keyboard.ReadKey();
}

bool Printable(uint8_t key) { return key >= 32 && key != 127; }

// The screen cell of the answer's character `index`, counted on from where the answer starts;
// the echo wraps at the end of a row as the console does.
CursorPosition CellOf(CursorPosition start, size_t index) {
  const size_t cell =
      static_cast<size_t>((start.row - 1) * ScreenModel::kColumns + (start.column - 1)) + index;
  return CursorPosition{static_cast<int>(cell / ScreenModel::kColumns) + 1,
                        static_cast<int>(cell % ScreenModel::kColumns) + 1};
}

}  // namespace

std::string ReadAnswer(LocalConsole& console, Keyboard& keyboard, InputWaiter& waiter) {
  const CursorPosition start = console.Cursor();
  std::string answer;
  for (;;) {
    const uint8_t key = NextKey(keyboard, waiter);
    if (key == kEnter) return answer;
    if (key == kExtendedKey) {
      NextKey(keyboard, waiter);  // its scan code: arrows and function keys do nothing here
    } else if (key == kBackspace) {
      if (answer.empty()) continue;
      answer.pop_back();
      // Placed by position rather than by a backspace character: a terminal that has just
      // filled column 80 is still on that row, a DOS console already on the next one.
      const CursorPosition cell = CellOf(start, answer.size());
      const std::string to_cell = CursorTo(cell.column, cell.row);
      console.Write(to_cell + " " + to_cell);
    } else if (Printable(key) && answer.size() < kMaxAnswerLength) {
      answer.push_back(static_cast<char>(key));
      console.Write(std::string(1, static_cast<char>(key)));
    }
  }
}

}  // namespace zandrel
