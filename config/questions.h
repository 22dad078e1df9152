#pragma once

#include <string>
#include <vector>

#include "nodecfg/node_config_writer.h"

namespace zandrel {

// Text in one color; the background is light grey throughout the questions.
struct TextRun {
  int foreground;
  std::string text;
};

// Runs written one after another from a column and row.
struct ScreenLine {
  int column;
  int row;
  std::vector<TextRun> runs;
};

// Where an answer is typed (the first field mark) and which answer it is.
struct AnswerField {
  int column;
  int row;
  std::string NodeAnswers::*answer;
};

// One question: the question on row 12 first, then its help lines, each written over the
// previous question's and padded to cover it; then the answers read in order.
struct Question {
  std::vector<ScreenLine> lines;
  std::vector<AnswerField> fields;
};

// The eight questions in the order Rulkcfg asks them.
const std::vector<Question>& Questions();

}  // namespace zandrel
