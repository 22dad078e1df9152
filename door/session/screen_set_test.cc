/*
 * Feeds every piece of every screen in ScreenSet through a regex scan and a ScreenModel to check
 * the set's conventions. These are the piece counts, at most 255 characters a piece, only the
 * escape sequences allowed, and the seams that join pieces. Whole screens must start by clearing
 * the display, and partial ones must start by placing the cursor. Line breaks between pieces must
 * not change the picture.
 */
#include "door/session/screen_set.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "platform/screen_model.h"

namespace zandrel {
namespace {

// A piece that is not last ends by selecting a black background and saving the cursor; the next
// piece begins by restoring it.
const std::string kSeamEnd = "\x1b[40m\x1b[s";
const std::string kSeamStart = "\x1b[u";

// The sequences of one piece as "final:parameters", or "bad" for anything a console of the
// set's kind would not understand.
std::vector<std::string> Sequences(const std::string& piece) {
  // Anchored at the start of the remaining text: digits and semicolons, then one letter. "\x1b[2J"
  // gives "J:2".
  static const std::regex kSequence("^\x1b\\[([0-9;]*)([A-Za-z])");
  std::vector<std::string> found;
  for (size_t at = 0; at < piece.size();) {
    const unsigned char c = piece[at];
    if (c == 0x1b) {
      std::smatch m;
      const std::string rest = piece.substr(at);
      // An escape not followed by a sequence of this shape makes the rest unreadable, so the scan
      // stops after marking it.
      if (!std::regex_search(rest, m, kSequence)) {
        found.push_back("bad");
        return found;
      }
      found.push_back(m[2].str() + ":" + m[1].str());
      at += m.length(0);
    } else {
      // Other control bytes and DEL are marked, but the scan goes on.
      if (c < 0x20 || c == 0x7f) found.push_back("bad");
      ++at;
    }
  }
  return found;
}

// The first character is the final letter: J is allowed only as "J:2", and any parameters pass for
// the other seven letters.
bool Allowed(const std::string& sequence) {
  const char final = sequence[0];
  if (final == 'J') return sequence == "J:2";
  return std::string("HCDBsum").find(final) != std::string::npos;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(ScreenSetTest, EachScreenIsSentInItsNumberOfPieces) {
  const std::map<std::string_view, size_t> expected = {
      {"LaneScreenArt", 21},    {"ScoreSheetStripArt", 5},
      {"PlayerPanelArt", 4},    {"PlayerPanelStraightArt", 4},
      {"HighScoreFrameArt", 5}, {"MakeUpCalendarArt", 7},
      {"FarewellArt", 4},       {"MainMenuPanelArt", 6}};
  ASSERT_EQ(ScreenSet().size(), expected.size());
  for (const NamedScreen& screen : ScreenSet()) {
    EXPECT_EQ(screen.art().size(), expected.at(screen.name)) << screen.name;
  }
}

TEST(ScreenSetTest, PiecesKeepTheConventions) {
  for (const NamedScreen& screen : ScreenSet()) {
    const ScreenArt& art = screen.art();
    for (size_t i = 0; i < art.size(); ++i) {
      SCOPED_TRACE(std::string(screen.name) + " piece " + std::to_string(i + 1));
      const std::string& piece = art[i];
      EXPECT_LE(piece.size(), 255u);
      for (const std::string& sequence : Sequences(piece))
        EXPECT_TRUE(Allowed(sequence)) << sequence;
      if (i + 1 < art.size()) {
        EXPECT_TRUE(EndsWith(piece, kSeamEnd));
        // The next piece puts the cursor back and selects its colors before anything else.
        const std::vector<std::string> next = Sequences(art[i + 1]);
        // The restore must come first and a rendition second, so the piece's colors are set before
        // anything is written.
        EXPECT_TRUE(StartsWith(art[i + 1], kSeamStart));
        ASSERT_GE(next.size(), 2u);
        EXPECT_EQ(next[1][0], 'm');
      } else {
        // The last piece resets the attributes.
        EXPECT_TRUE(EndsWith(piece, "\x1b[0m"));
      }
    }
  }
}

TEST(ScreenSetTest, WholeScreensClearTheDisplayAndPartialOnesPlaceTheCursor) {
  const std::map<std::string_view, bool> clears = {
      {"LaneScreenArt", true},     {"ScoreSheetStripArt", false},
      {"PlayerPanelArt", false},   {"PlayerPanelStraightArt", false},
      {"HighScoreFrameArt", true}, {"MakeUpCalendarArt", false},
      {"FarewellArt", true},       {"MainMenuPanelArt", false}};
  for (const NamedScreen& screen : ScreenSet()) {
    const std::string& first = screen.art().front();
    if (clears.at(screen.name)) {
      EXPECT_TRUE(StartsWith(first, "\x1b[40m\x1b[2J")) << screen.name;
    } else {
      // A partial screen's first sequence places the cursor, and none of its pieces clears the
      // display.
      EXPECT_EQ(Sequences(first).front()[0], 'H') << screen.name;
      for (const std::string& piece : screen.art()) {
        EXPECT_EQ(piece.find("\x1b[2J"), std::string::npos) << screen.name;
      }
    }
  }
}

// The ANSI bulletin writes the pieces with a line break after each; the seams must make that
// show the same picture as the pieces sent back to back.
TEST(ScreenSetTest, LineBreaksBetweenPiecesDoNotChangeThePicture) {
  for (const NamedScreen& screen : ScreenSet()) {
    ScreenModel sent, typed;
    for (const std::string& piece : screen.art()) {
      sent.Feed(piece);
      typed.Feed(piece);
      // The restore at the start of the next piece returns the cursor to where the previous piece
      // saved it, cancelling the line break; cells are compared, not the cursor.
      typed.Feed("\r\n");
    }
    for (int row = 1; row <= ScreenModel::kRows; ++row) {
      for (int column = 1; column <= ScreenModel::kColumns; ++column) {
        const ScreenCell& a = sent.At(row, column);
        const ScreenCell& b = typed.At(row, column);
        ASSERT_TRUE(a.character == b.character && a.attribute == b.attribute)
            << screen.name << " row " << row << " column " << column;
      }
    }
  }
}

TEST(ScreenSetTest, HighScoreFrameLeavesTheCursorWhereTheListBegins) {
  ScreenModel screen;
  for (const std::string& piece : HighScoreFrameArt()) screen.Feed(piece);
  // The list is written from here: row 12, column 1, in attribute {7, 0}.
  EXPECT_EQ(screen.cursor(), (CursorPosition{12, 1}));
  EXPECT_EQ(screen.attribute(), (TextAttribute{7, 0}));
}

}  // namespace
}  // namespace zandrel
