/*
 * Drives one whole Rulkcfg run: the backdrop, each question's lines and answers, the file, and the
 * closing screen. All output goes through the LocalConsole as cursor moves and color renditions
 * that stay until changed. Each step therefore positions the cursor and sets its colors itself,
 * rather than relying on where the previous step left off.
 */
#include "config/rulkcfg.h"

#include <string>
#include <string_view>

#include "config/answer_input.h"
#include "config/backdrop_art.h"
#include "config/questions.h"
#include "config/text_screen.h"
#include "nodecfg/node_config_writer.h"

namespace zandrel {

namespace {

constexpr int kSuccessShownMs = 2000;
constexpr int kScreenRows = 25;
constexpr std::string_view kClosingLine =
    "Thanks for Playing Zandrel - written by the authors of Zandrel";

// Joins a line's runs into one write, each run with its foreground on light grey, so the color
// changes take effect in order along the row.
void Show(LocalConsole& console, const ScreenLine& line) {
  std::string bytes = CursorTo(line.column, line.row);
  for (const TextRun& run : line.runs) bytes += Rendition(run.foreground, kLightGrey) + run.text;
  console.Write(bytes);
}

NodeAnswers AskQuestions(RulkcfgServices& s) {
  NodeAnswers answers;
  for (const Question& question : Questions()) {
    for (const ScreenLine& line : question.lines) Show(s.console, line);
    for (const AnswerField& field : question.fields) {
      // The cursor position and the black-on-grey rendition set here are where ReadAnswer starts
      // reading and what its echo is drawn in.
      s.console.Write(CursorTo(field.column, field.row) + Rendition(kBlack, kLightGrey));
      answers.*field.answer = ReadAnswer(s.console, s.keyboard, s.waiter);
    }
  }
  return answers;
}

void WriteFile(RulkcfgServices& s, const NodeAnswers& answers) {
  // The screen spells the name with a capital; the file itself is zandrel<N>.cfg.
  const std::string shown_name = "Zandrel" + answers.node + ".cfg";
  s.console.Write(CursorTo(12, 12) + Rendition(kYellow, kLightGrey) + "   Writing " +
                  Rendition(kBlack, kLightGrey) + shown_name + " " + Rendition(kYellow, kLightGrey) +
                  "with your information now...   ");
  // Blanks the help rows so that only the writing message, and later the success line, remain in
  // the panel.
  for (int row = 14; row <= 17; ++row) s.console.Write(CursorTo(12, row) + std::string(55, ' '));
  WriteNodeConfig(answers, s.directory);
  s.console.Write(CursorTo(25, 16) + Rendition(kBlue, kLightGrey) + shown_name +
                  " Written Successfully");
  s.clock.Delay(kSuccessShownMs);
}

void ScrollAway(LocalConsole& console) {
  console.Write(Rendition(kLightGrey, kBlack));
  // Each newline written on the bottom row scrolls the screen up by one line. The new line is
  // filled in the light grey on black just set, so 25 of them clear every row.
  for (int i = 0; i < kScreenRows; ++i) console.Write(CursorTo(1, kScreenRows) + "\r\n");
  console.Write(CursorTo(1, kScreenRows) + std::string(kClosingLine));
}

}  // namespace

void RunRulkcfg(RulkcfgServices& services) {
  services.console.Write(kClearScreen);
  services.console.Write(BackdropArt());
  const NodeAnswers answers = AskQuestions(services);
  WriteFile(services, answers);
  ScrollAway(services.console);
}

}  // namespace zandrel
