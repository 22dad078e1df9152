/*
 * Draws the end-of-visit question box, waits for Enter, Y or N, shows the high scores unless N was
 * pressed, says farewell and ends the program.
 */
#include "door/session/end_prompt.h"

#include <string>

#include "door/records/farewell.h"
#include "door/records/high_scores.h"
#include "door/session/door.h"
#include "door/session/key_input.h"
#include "door/session/terminal.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

constexpr int kBlack = 0, kGrey = 7, kWhite = 15, kYellow = 14;

// One drawn line of the box: its foreground on the grey background, its position and its text.
struct PromptLine {
  int foreground;
  int row;
  int column;
  std::string text;
};

// The box that asks the question, drawn over the make-up days' corner of the screen.
const PromptLine kPrompt[] = {
    {kBlack, 14, 58, std::string(19, ' ')},
    {kWhite, 15, 58, "\xDA" + std::string(17, '\xC4') + std::string(kCsi) + "0;30;47m\xBF"},
    {kBlack, 16, 60, std::string(16, ' ')},
    {kBlack, 17, 60, "See High Scores "},
    {kYellow, 18, 60, "     [Y/n]      "},
    {kBlack, 19, 60, std::string(16, ' ')},
};

}  // namespace

void RunEndPrompt(Door& door) {
  for (const PromptLine& line : kPrompt) {
    SetColorAt(door, line.foreground, kGrey, line.row, line.column);
    SendText(door, line.text);
  }
  // A reference, so the test after the wait reads last_key as the wait left it.
  const std::string& key = door.session.last_key;
  GetKeyOneOf(door, "\rYN");
  // Any key but "N", Enter included, leads to the high scores.
  if (key != "N") ShowHighScores(door);
  ShowFarewell(door);
  // Resets the terminal's rendition before the program ends, so the caller's screen is not left in
  // the door's colors.
  SendText(door, std::string(kCsi) + "0m");
  EndProgram(0);
}

}  // namespace zandrel
