/*
 * Builds the table of questions that Rulkcfg asks, once. Each question is a set of colored screen
 * lines, the question on row 12 and its help on rows 14 to 17, followed by the fields where
 * answers are typed. Each field is tied to a NodeAnswers member by a member pointer. The caller
 * writes all of a question's lines first and then reads its fields in order, so each field's
 * column must land on the first medium-shade mark that the question line wrote. The help lines are
 * padded with spaces so that each one covers the text the previous question left in the panel.
 */
#include "config/questions.h"

#include "config/text_screen.h"

namespace zandrel {

namespace {

// The mark that shows a field's width: code page 437's medium shade.
std::string FieldMarks(size_t width) { return std::string(width, '\xB1'); }

// Field columns are the line's start column plus the length of the text before the marks. For
// example, "Select your BBS userfile type from the list below: " is 51 characters long, starting
// at column 12, so its mark and field are at column 63. The bulletin question has no mark on row
// 12: its two fields sit at column 30 on rows 14 and 16, after the 18-character labels that start
// at column 12. If you change a line's text or column, you must move its field to match.
std::vector<Question> MakeQuestions() {
  // Fills a help row from column 12 for 55 columns. It is used where a question has nothing of its
  // own to say on that row but must still hide the previous question's help.
  const std::string blank(55, ' ');
  // clang-format off
  return {
      // BBS type.
      {{{12, 12, {{kWhite, "Select your BBS userfile type from the list below: " + FieldMarks(1)}}},
        {11, 14, {{kWhite, "("}, {kYellow, "1"}, {kWhite, ")-QBBS/RA  ("}, {kYellow, "2"},
                  {kWhite, ")-PCB 12.x    ("}, {kYellow, "3"}, {kWhite, ")-PCB 14.x "},
                  {kWhite, "("}, {kYellow, "4"}, {kWhite, ")-Wildcat 2.x "}}},
        {11, 15, {{kWhite, "("}, {kYellow, "5"}, {kWhite, ")-Spitfire ("}, {kYellow, "6"},
                  {kWhite, ")-Wildcat 3.x "}, {kWhite, "("}, {kYellow, "7"}, {kWhite, ")-WWIV "},
                  {kWhite, "("}, {kYellow, "8"}, {kWhite, ")-DOOR32.SYS"}}},
        {12, 16, {{kYellow, "Note"},
                  {kBlack, ": If you do not run one of these BBS types you must"}}},
        {12, 17, {{kBlack, "use a converter to create one of the above Userfiles."}}}},
       {{63, 12, &NodeAnswers::userfile_type}}},
      // Node number.
      {{{12, 12, {{kWhite, "Enter node number this config file will be used for: " + FieldMarks(1)}}},
        {10, 14, {{kBlack, "    Valid node numbers are 1 through 9. Enter the NODE    "}}},
        {10, 15, {{kBlack, "    NUMBER ONLY. Repeat Rulkcfg.exe for each node and     "}}},
        {10, 16, {{kBlack, "    change this number, comport, userfile, accordingly.   "}}},
        {12, 17, {{kWhite, "   Please read Zandrel.doc for full details on this.   "}}}},
       {{65, 12, &NodeAnswers::node}}},
      // Drop-file path.
      {{{12, 12, {{kWhite, "Enter path to userfile: " + FieldMarks(30)}}},
        {14, 14, {{kWhite, "   Example: \"C:\\RA\"    --> path to Dorinfo1.def     "}}},
        {12, 15, {{kBlack, "I need PATH ONLY to the userfile written by your BBS   "}}},
        {12, 16, {{kBlack, "Software. Please read the section in \"Zandrel.doc\" on  "}}},
        {12, 17, {{kBlack, "\"Rulkcfg.exe\" for more information if you are not sure."}}}},
       {{36, 12, &NodeAnswers::drop_file_path}}},
      // Games per day.
      {{{12, 12, {{kWhite, "Select number of games allowed per day. [1,2,3]:   " + FieldMarks(1) + "  "}}},
        {12, 14, {{kWhite, "You can configure Zandrel to allow 1 to 3 games per day"}}},
        {12, 15, {{kBlack, "Starting with ver 1.2 the sysop may configure Zandrel to"}}},
        {12, 16, {{kBlack, "allow up to 3 games per day including Make-Up Days!    "}}},
        {12, 17, {{kBlack, blank}}}},
       {{63, 12, &NodeAnswers::games_per_day}}},
      // Straight-roll key.
      {{{12, 12, {{kWhite, "Do you want to allow \"Straight Roll\" Key. [Y/N]:   " + FieldMarks(1)}}},
        {12, 14, {{kWhite, "You can now allow the user to have a \"Straight Roll\" key."}}},
        {12, 15, {{kBlack, "I FEEL THIS IS CHEATING but I had a request to put in a   "}}},
        {12, 16, {{kBlack, "key that would roll a straight ball. The \"5\" key will  "}}},
        {12, 17, {{kBlack, "roll a straight ball for you. Allow \""}, {kYellow, "Y"},
                  {kBlack, "\" - Disallow \""}, {kYellow, "N"}, {kBlack, "\""}}}},
       {{63, 12, &NodeAnswers::straight_roll}}},
      // Port.
      {{{12, 12, {{kWhite, "Please Enter the ComPort you are using [COM1-COM4]: " + FieldMarks(1)}}},
        {12, 14, {{kWhite, "      Zandrel has support for Com1 through Com4          "}}},
        {12, 15, {{kWhite, "      Enter only the number. [1, 2, 3, or 4]           "}}},
        {12, 16, {{kWhite, blank}}},
        {12, 17, {{kWhite, blank}}}},
       {{64, 12, &NodeAnswers::com_port}}},
      // Locked rate.
      {{{12, 12, {{kWhite, "If you lock your ComPort enter locked rate here: " + FieldMarks(5)}}},
        {12, 14, {{kWhite, "Since locked bauds usually use modem buffers which can"}}},
        {12, 15, {{kWhite, "cause action problems on slower modems I suggest you do"}}},
        {12, 16, {{kWhite, "not lock it. However, if you must lock it for the game "}}},
        {12, 17, {{kWhite, "to work, put your locked rate above. Else, hit Enter "}}}},
       {{61, 12, &NodeAnswers::locked_rate}}},
      // Bulletins.
      {{{12, 12, {{kWhite, "Enter Full Path and FileName of Bulletins to create:   "}}},
        {12, 14, {{kWhite, "  ANSI Bulletin:  " + FieldMarks(36) + "  "}}},
        {12, 15, {{kYellow, "        Example:  C:\\RA\\TXTFILES\\ZAVODAZA.ANS             "}}},
        {12, 16, {{kWhite, "  ASCII Bulletin: " + FieldMarks(36) + "  "}}},
        {12, 17, {{kYellow, "        Example : C:\\RA\\TXTFILES\\ZAVODAZA.ASC             "}}}},
       {{30, 14, &NodeAnswers::ansi_bulletin_path}, {30, 16, &NodeAnswers::ascii_bulletin_path}}},
  };
  // clang-format on
}

}  // namespace

// The table is a function-local static built on the first call. C++ runs its initializer exactly
// once and keeps the vector until the program ends, so the reference returned stays valid for the
// whole run.
const std::vector<Question>& Questions() {
  // MakeQuestions runs only here, so every caller sees the same vector in the same order.
  static const std::vector<Question> questions = MakeQuestions();
  return questions;
}

}  // namespace zandrel
