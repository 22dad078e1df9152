/*
 * Draws the question box from kPrompt, waits for Enter, Y or N, and shows the high scores and the
 * league page unless the answer is N. It then shows the farewell, resets the text attributes and
 * ends the call as a caller quit. The Ending of each wait and page is checked, so a caller gone or
 * out of time ends the call at that step.
 */
#include "door/visit/end_prompt.h"

#include <string>

#include "door/records/farewell.h"
#include "door/records/high_scores.h"
#include "door/session/key_input.h"
#include "door/session/terminal.h"
#include "door/visit/door.h"
#include "door/visit/end_call.h"
#include "league/door_league.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

// One row of the box: text sent at row and column in its own foreground on the grey background.
struct PromptLine {
  int foreground;
  int row;
  int column;
  std::string text;
};

// The box that asks the question, drawn over the make-up days' corner of the screen.
const PromptLine kPrompt[] = {
    {pc::kBlack, 14, 58, std::string(19, ' ')},
    {pc::kWhite, 15, 58, "\xDA" + std::string(17, '\xC4') + Rendition("0;30;47") + "\xBF"},
    {pc::kBlack, 16, 60, std::string(16, ' ')},
    {pc::kBlack, 17, 60, "See High Scores "},
    {pc::kYellow, 18, 60, "     [Y/n]      "},
    {pc::kBlack, 19, 60, std::string(16, ' ')},
};

}  // namespace

void RunEndPrompt(Door& door) {
  for (const PromptLine& line : kPrompt) {
    SendAt(door.session, line.foreground, pc::kGrey, line.row, line.column, line.text);
  }
  const KeyEvent answer = GetKeyOneOf(door.session, "\rYN");
  EndCallUnlessGoingOn(door, answer.ending);
  // Enter counts as yes, so only N skips the scores.
  if (answer.key != "N") {
    EndCallUnlessGoingOn(door, ShowHighScores(door.session));
    EndCallUnlessGoingOn(door, league::ShowLeaguePage(door.session));
  }
  EndCallUnlessGoingOn(door, ShowFarewell(door.session));
  SendText(door.session, Rendition("0"));
  EndCall(door, Ending::kCallerQuit);
}

}  // namespace zandrel
