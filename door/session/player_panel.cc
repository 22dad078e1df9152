#include "door/session/player_panel.h"

#include <string>

#include "door/session/screen_set.h"
#include "door/session/session.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"

namespace zandrel {

namespace {

// Where the panel's six values stand: after "Name:" and after the five other labels.
constexpr int kNameRow = 16;
constexpr int kNameColumn = 59;
// The panel's grey field ends at column 77; a longer name would run over its frame and wrap
// at the screen's edge onto the next row.
constexpr size_t kNameWidth = 77 - kNameColumn + 1;
constexpr int kValueColumn = 70;
constexpr int kMinutesRow = 17;
constexpr int kStrikesRow = 20;
constexpr int kSparesRow = 21;

void ShowCount(Session& session, int row, int count) {
  SendAt(session, pc::kBlack, pc::kGrey, row, kValueColumn, std::to_string(count));
}

}  // namespace

void DrawPlayerPanel(Session& session, const PanelView& view) {
  session.panel = view;
  const SavedCursor cursor = RememberCursor(session);
  SendArt(session,
          session.node.straight_roll_allowed ? PlayerPanelStraightArt() : PlayerPanelArt());

  // Values go over the panel's blank fields in black on grey, one row after the other.
  const std::string values[] = {
      view.name.substr(0, kNameWidth),
      view.minutes,
      view.high_game,
      view.average,
      std::to_string(view.strikes),
      std::to_string(view.spares),
  };
  int row = kNameRow;
  for (const std::string& value : values) {
    SendAt(session, pc::kBlack, pc::kGrey, row, row == kNameRow ? kNameColumn : kValueColumn,
           value);
    if (row == kMinutesRow) SendText(session, Rendition("1;33;47") + " min ");
    ++row;
  }
  RestoreCursor(session, cursor);
}

void RedrawPlayerPanel(Session& session) {
  PanelView view = session.panel;
  view.minutes = MinutesLeftText(session);
  DrawPlayerPanel(session, view);
}

void ShowStrikeCount(Session& session, int strikes) {
  session.panel.strikes = strikes;
  ShowCount(session, kStrikesRow, strikes);
}

void ShowSpareCount(Session& session, int spares) {
  session.panel.spares = spares;
  ShowCount(session, kSparesRow, spares);
}

}  // namespace zandrel
