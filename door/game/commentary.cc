/*
 * Picks and shows the commentary for a ball that has just been scored. ShowComment chooses the
 * first-ball or second-ball table by the ball number, and FirstThatHolds scans it through the
 * Holds overloads. The match's split effect is applied to the game before its lines are shown,
 * held and erased, and a frame remark may then follow. The split flags in GameState are the only
 * state carried between calls: first-ball remarks set them, and second-ball remarks test and clear
 * them. Every test reads the current frame of the sheet, so the ball must already be scored, with
 * ball_no and frame_no still naming it, before ShowComment runs.
 */
#include "door/game/commentary.h"

#include <array>
#include <string>
#include <vector>

#include "door/game/comment_tables.h"
#include "door/game/game_state.h"
#include "door/game/throw.h"
#include "door/session/message_box.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

// How long each remark stays on screen before its rows are blanked; the tests see this delay as
// "<3500>".
constexpr int kShownMs = 3500;
constexpr int kFirstRow = 8, kAreaColumn = 50;
constexpr int kAreaWidth = kMessageBoxLastColumn - kAreaColumn + 1;
constexpr std::string_view kNameMark = "{first}";
constexpr MessageLine kAreaErased[] = {
    {kFirstRow, kAreaColumn, pc::kWhite, Blanks(kAreaWidth)},
    {kFirstRow + 1, kAreaColumn, pc::kWhite, Blanks(kAreaWidth)},
    {kFirstRow + 2, kAreaColumn, pc::kWhite, Blanks(kAreaWidth)},
};

// Members outside 0-15 test false instead of shifting past the 16 bits, so a count of 16 or -1 is
// never in a set.
bool Has(SmallSet set, int member) { return member >= 0 && member < 16 && (set >> member & 1); }

bool Passes(FlagTest test, bool flag) {
  return test == FlagTest::kAny || flag == (test == FlagTest::kSet);
}

// Strikes in the frames right before `frame`, counted up to two.
int StrikeRun(const ScoreSheet& sheet, int frame) {
  int run = 0;
  while (run < 2 && frame - 1 - run >= 1 && sheet.strike[frame - 1 - run]) ++run;
  return run;
}

// True when this throw hit none of the pins in the set; only pins 1-10 are looked at.
bool AllStanding(const Throw& thrown, SmallSet pins) {
  for (int pin = 1; pin <= 10; ++pin) {
    if (Has(pins, pin) && thrown.hits[pin]) return false;
  }
  return true;
}

bool Holds(const FirstBallRemark& remark, const GameState& game, const Throw& thrown) {
  const int frame = game.frame_no;
  if (!Has(remark.pins_down, game.sheet.first_ball[frame])) return false;
  if (remark.in_gutter && !thrown.InGutter()) return false;
  if (!Has(remark.strikes_before, StrikeRun(game.sheet, frame))) return false;
  // Empty standing sets are ignored. When some set is given, one of them must be left wholly
  // standing; when none is given, the remark holds on the other tests alone.
  bool asks_standing = false;
  for (SmallSet pins : remark.standing) {
    if (pins == 0) continue;
    if (AllStanding(thrown, pins)) return true;
    asks_standing = true;
  }
  return !asks_standing;
}

bool Holds(const SecondBallRemark& remark, const GameState& game, const Throw& /*thrown*/) {
  const ScoreSheet& sheet = game.sheet;
  const int frame = game.frame_no;
  // Pins left are 10 minus the frame's total: a first ball of 7 and a second of 1 leave 2.
  return remark.spare == (sheet.spare[frame] != 0) &&
         Has(remark.first_ball, sheet.first_ball[frame]) &&
         Has(remark.left, 10 - sheet.frame_pins[frame]) && Passes(remark.split, game.split_flag) &&
         Passes(remark.tough_split, game.tough_split_flag);
}

bool Holds(const FrameRemark& remark, const GameState& game, const Throw& /*thrown*/) {
  const int frame = game.frame_no;
  // Ball and frame must match exactly, so a frame remark belongs to one particular ball of one
  // frame.
  return remark.ball_no == game.ball_no && remark.frame_no == frame &&
         (!remark.needs_spare || game.sheet.spare[frame]) &&
         (!remark.needs_strike || game.sheet.strike[frame]);
}

template <typename Remark>
const Remark* FirstThatHolds(std::span<const Remark> remarks, const GameState& game,
                             const Throw& thrown) {
  // Linear scan in table order. The returned pointer points into the table's span, and null means
  // no remark holds.
  for (const Remark& remark : remarks) {
    if (Holds(remark, game, thrown)) return &remark;
  }
  return nullptr;
}

void Apply(SplitEffect effect, GameState& game) {
  switch (effect) {
    case SplitEffect::kNone:
      break;
    case SplitEffect::kSetSplit:
      game.split_flag = true;
      break;
    case SplitEffect::kSetToughSplit:
      game.tough_split_flag = true;
      break;
    case SplitEffect::kClearSplit:
      game.split_flag = false;
      break;
    case SplitEffect::kClearToughSplit:
      game.tough_split_flag = false;
      break;
  }
}

void Show(Session& session, const Comment& comment) {
  std::array<std::string, std::tuple_size_v<Comment>> texts;
  std::vector<MessageLine> lines;
  for (size_t i = 0; i < comment.size(); ++i) {
    const CommentLine& line = comment[i];
    if (line.text.empty()) continue;
    texts[i] = RemarkLine(line, session.caller.first_name);
    lines.push_back({kFirstRow + static_cast<int>(i), line.column, line.foreground, texts[i]});
  }
  ShowMessage(session, lines);
  session.os.clock.Delay(kShownMs);
  ClearCommentArea(session);
}

template <typename Remark>
void ShowBallRemark(Session& session, GameState& game, const Throw& thrown,
                    std::span<const Remark> remarks) {
  // The effect is applied before the lines are shown. With no matching remark, nothing is written
  // and no time passes.
  if (const Remark* remark = FirstThatHolds(remarks, game, thrown)) {
    Apply(remark->effect, game);
    Show(session, remark->comment);
  }
}

}  // namespace

void ShowComment(Session& session, GameState& game, const Throw& thrown) {
  if (game.ball_no == 1) {
    ShowBallRemark(session, game, thrown, FirstBallRemarks());
  } else {
    ShowBallRemark(session, game, thrown, SecondBallRemarks());
  }
  // The frame remark is looked up apart from the ball remark and can follow it, each held and
  // erased in turn; it changes no split flag.
  if (const FrameRemark* remark = FirstThatHolds(FrameRemarks(), game, thrown)) {
    Show(session, remark->comment);
  }
}

std::string RemarkLine(const CommentLine& line, std::string_view first_name) {
  std::string text(line.text);
  // Only the first "{first}" is replaced. NameThatFits gets the line's column and the length of
  // the text around the mark, so the name can be cut to keep the line inside the box. A line
  // without the mark comes back unchanged.
  if (const size_t at = text.find(kNameMark); at != std::string::npos) {
    text.replace(at, kNameMark.size(),
                 NameThatFits(first_name, line.column, text.size() - kNameMark.size()));
  }
  return text;
}

void ClearCommentArea(Session& session) { ShowMessage(session, kAreaErased); }

}  // namespace zandrel
