/*
 * Shows the three pages of game instructions in the lane screen's title box, each waiting for
 * Enter, and then turns the box into the practice panel. The box is blanked first. Each page line
 * is written at full width over the line before it, and the prompt sits on the box's lower border.
 * An ending reported while waiting is returned at once, so the remaining pages and the panel are
 * never drawn.
 */
#include "door/game/instructions.h"

#include <array>
#include <string>

#include "door/session/key_input.h"
#include "door/session/message_box.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

constexpr int kFirstRow = 13;  // the title box of the lane screen, rows 13-21 from column 26
constexpr int kTextColumn = 26;
// Every page line and panel string is 51 characters, so each write covers the whole width the
// previous page used.
constexpr int kLineWidth = 51;

using Page = std::array<const char*, 9>;

// clang-format off
constexpr std::array<Page, 3> kPages = {{
    {
        "Welcome to Zandrel ver1.5 - I wrote this program to",
        "Simulate, as closely as possible, the fun and true ",
        "pin action of being at the alleys yourself. Most   ",
        "of the action in this game is done using the space ",
        "bar and the arrows on your 10-key pad. Be sure to  ",
        "turn your NUMLOCK ON! When the game starts you will",
        "see the ball at the bottom center area of the alley",
        "Using the (4) and (6) keys (on the 10-key pad) you ",
        "place the ball where you want the roll to start.   ",
    },
    {
        "Once you have the ball placed where you want, press",
        "the SPACEBAR to start the \"Curve Bar\". A \"\xB2\" bar   ",
        "will start moving (from left to right) and let you ",
        "select the amount of Left or Right curve to give a ",
        "throw. To stop the \"Curve Bar\" simply hit the SPACE",
        "BAR again. The more to the left you stop the bar,  ",
        "the more the ball curves left and vice-versa for   ",
        "the right hand side. If you stop it at the straight",
        "mark it will roll straight with no curve at all.   ",
    },
    {
        "As soon as you hit the Space Bar the second time   ",
        "the ball will start to roll down the alley. At that",
        "point sit back and watch the pin action. There are ",
        "also some comments built into the game. To Disable/",
        "Enable the comments just hit \"C\" at any time. Your ",
        "score is kept up with automatically. At the end of ",
        "the game it also gives your Average. Enjoy the game",
        "and let`s try some practice throws. Don`t forget...",
        "SpaceBar to Start AND Stop the CurveBar. Have Fun! ",
    },
}};
// clang-format on

const char kPracticeTitle[] = "                 \"Practice Throws\"                 ";
const char kPracticeCounter[] = "                         4                         ";

// Writes 51 spaces in the page colors to erase one row of the box.
void BlankLine(Session& session, int row) {
  SendAt(session, pc::kBlack, pc::kGrey, row, kTextColumn, std::string(kLineWidth, ' '));
}

void ShowPage(Session& session, const Page& page) {
  for (int i = 0; i < static_cast<int>(page.size()); ++i) {
    SendAt(session, pc::kBlack, pc::kGrey, kFirstRow + i, kTextColumn, page[i]);
  }
  // The prompt overwrites part of the box's lower border at row 22, column 45; the practice panel
  // later redraws that border.
  SendAt(session, pc::kBlue, pc::kGrey, 22, 45, " Press [Enter] ");
}

void ShowPracticePanel(Session& session) {
  // Rows 13-16 and 19-21 are blanked, so only the title on row 17 and the line on row 18 replace
  // the last page.
  for (int row = 13; row <= 16; ++row) BlankLine(session, row);
  SendAt(session, pc::kRed, pc::kGrey, 17, kTextColumn, kPracticeTitle);
  SendAt(session, pc::kWhite, pc::kGrey, 18, kTextColumn, kPracticeCounter);
  for (int row = 19; row <= 21; ++row) BlankLine(session, row);
  // The box's lower border, where the prompt stood.
  SendAt(session, pc::kBlack, pc::kGrey, 22, 45, std::string(16, '\xC4'));
}

}  // namespace

Ending WaitForEnter(Session& session) {
  // Accepts only Enter and returns the ending of that read, which is kNone when Enter arrived.
  return GetKeyOneOf(session, "\r", KeyWatch::kCallerOnly).ending;
}

Ending ShowInstructions(Session& session) {
  BlankMessageBox(session);
  for (const Page& page : kPages) {
    ShowPage(session, page);
    // The practice panel is drawn only after all three pages have been passed with Enter.
    if (const Ending ending = WaitForEnter(session); ending != Ending::kNone) return ending;
  }
  ShowPracticePanel(session);
  return Ending::kNone;
}

}  // namespace zandrel
