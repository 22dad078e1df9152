"""The door's fixed screens as a caller's terminal shows them: the screendump tool writes the
bytes the door sends, an independent terminal emulator (pyte, code page 437) draws them."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import Terminal, build_dir  # noqa: E402

SCREENDUMP = os.path.join(build_dir(), "tools", "screendump")

# Colors of the texts in PC numbers (foreground, background); "." is not checked.
COLORS = {"K": (0, 7), "W": (15, 7), "Y": (14, 7), "B": (1, 7), "D": (8, 7), "R": (4, 7)}

# The areas the partial screens draw: (first row, first column, last row, last column).
PARTIAL_AREAS = {
    "ScoreSheetStripArt": [(1, 23, 6, 79)],
    "PlayerPanelArt": [(13, 25, 21, 77)],
    "PlayerPanelStraightArt": [(13, 25, 21, 77)],
    "MakeUpCalendarArt": [(12, 24, 22, 78)],
    "MainMenuPanelArt": [(8, 47, 10, 76), (13, 25, 21, 77)],
}


def dump(*args):
    return subprocess.run([SCREENDUMP] + list(args), check=True, stdout=subprocess.PIPE).stdout


def show(*chunks):
    terminal = Terminal("cp437")
    for chunk in chunks:
        terminal.feed(chunk)
    return terminal.screen


def cell(screen, row, column):
    ch = screen.buffer[row - 1][column - 1]
    return ch.data, ch.fg, ch.bg, ch.bold


def cells(screen, areas):
    return {(r, c): cell(screen, r, c)
            for (r0, c0, r1, c1) in areas for r in range(r0, r1 + 1) for c in range(c0, c1 + 1)}


def in_areas(row, column, areas):
    return any(r0 <= row <= r1 and c0 <= column <= c1 for (r0, c0, r1, c1) in areas)


def key_pattern(text):
    """Brackets and words in black, the key letter inside the brackets in white."""
    return "".join("W" if 0 < i < len(text) - 1 and text[i - 1] == "[" and text[i + 1] == "]"
                   else "." if ch == " " else "K" for i, ch in enumerate(text))


def garbage(areas):
    """Red Z on cyan over the areas, to see that a screen draws every cell of them."""
    out = b"\x1b[0;31;46m"
    for (r0, c0, r1, c1) in areas:
        for r in range(r0, r1 + 1):
            out += b"\x1b[%d;%dH" % (r, c0) + b"Z" * (c1 - c0 + 1)
    return out


class ScreenTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lane = dump("LaneScreenArt")

    def assertText(self, screen, row, column, text, colors=None):
        self.assertEqual(screen.text(row, column, len(text)), text,
                         "at row %d, column %d:\n%s" % (row, column, screen.dump()))
        if colors is None:
            return
        pattern = colors if len(colors) == len(text) else colors * len(text)
        for i, code in enumerate(pattern):
            if code != ".":
                self.assertEqual(screen.color(row, column + i), COLORS[code],
                                 "color of %r at row %d, column %d" % (text[i], row, column + i))


class LaneScreenTest(ScreenTest):
    def setUp(self):
        self.screen = show(self.lane)

    def test_score_sheet_texts(self):
        for k in range(1, 10):
            self.assertText(self.screen, 1, 26 + 4 * (k - 1), str(k), "Y")
        self.assertText(self.screen, 1, 62, "10", "YY")
        self.assertGreater(self.screen.row_text(1).find("Frame"), 63)
        self.assertText(self.screen, 3, 73, "Total", "Y")

    def test_score_sheet_cells_are_blank_grey(self):
        for k in range(1, 13):
            for column in (25 + 4 * (k - 1), 27 + 4 * (k - 1)):
                self.assertText(self.screen, 3, column, " ")
                self.assertEqual(self.screen.color(3, column)[1], 7)
            for column in range(25 + 4 * (k - 1), 28 + 4 * (k - 1)):
                self.assertText(self.screen, 5, column, " ")
        self.assertText(self.screen, 5, 74, "   ")

    def test_placement_and_curve_area(self):
        self.assertText(self.screen, 7, 24, "Left───Straight───Right", "YYYYWWWYYYYYYYYWWWYYYYY")
        self.assertText(self.screen, 8, 34, "┼")
        self.assertText(self.screen, 9, 26, " " * 17, "W")
        self.assertEqual(self.screen.text(8, 25, 1) + self.screen.text(8, 43, 1), "┌┐")
        self.assertEqual(self.screen.text(10, 25, 1) + self.screen.text(10, 43, 1), "└┘")
        self.assertText(self.screen, 11, 32, "Curve")

    def test_main_menu(self):
        self.assertText(self.screen, 8, 49, "───── Make Selection ─────", "K")
        for row, text in ((9, "[S]tart Game    [H]igh Scores"), (10, "[I]nstructions  [Q]uit")):
            self.assertText(self.screen, row, 48, text, key_pattern(text))

    def test_lane_pins_and_marks(self):
        pins = [(5, 11), (4, 9), (4, 13), (3, 7), (3, 11), (3, 15), (2, 5), (2, 9), (2, 13),
                (2, 17)]
        for row, column in pins:
            self.assertText(self.screen, row, column, "o")
            self.assertEqual(self.screen.color(row, column), (15, 6))
        for row, column in [(17, 11), (18, 8), (18, 14), (19, 5), (19, 17)]:
            self.assertText(self.screen, row, column, "^")
            self.assertEqual(self.screen.color(row, column), (0, 6))
        for row in range(2, 23):
            for column in (2, 20):
                self.assertEqual(cell(self.screen, row, column)[0], " ")
                self.assertEqual(self.screen.color(row, column)[1], 0)
            for column in range(3, 20):
                ch = self.screen.text(row, column, 1)
                fg, bg = self.screen.color(row, column)
                if ch == "█":
                    self.assertEqual(fg, 6, (row, column))
                else:
                    self.assertIn(ch, " o^", (row, column))
                    self.assertEqual(bg, 6, (row, column))

    def test_frames_of_both_panels(self):
        s = self.screen
        self.assertEqual(s.text(1, 1, 1) + s.text(1, 21, 1) + s.text(23, 1, 1) + s.text(23, 21, 1),
                         "┌┐└┘")
        self.assertEqual(s.text(1, 23, 1) + s.text(1, 79, 1) + s.text(23, 23, 1) + s.text(23, 79, 1),
                         "┌┐└┘")
        for row in range(2, 23):
            self.assertEqual(s.text(row, 1, 1) + s.text(row, 21, 1), "││")
        self.assertEqual(s.text(1, 22, 1) + s.text(23, 22, 1), "  ")
        self.assertEqual(s.row_text(24).strip() + s.row_text(25).strip(), "")

    def test_title_box(self):
        s = self.screen
        self.assertText(s, 16, 61, "ver 1.5", "Y")
        title, shading = set(), 0
        for row in range(13, 19):
            for column in range(25, 60):
                ch, (fg, bg) = s.text(row, column, 1), s.color(row, column)
                if fg == 14 and ch != " ":
                    title.add(ch)
                elif fg == 8 and ch != " ":
                    shading += 1
        self.assertTrue(title and title <= set("╒╕╘╛╞═╧│"), title)
        self.assertGreater(shading, 0)
        reflection = [s.text(row, column, 1) for row in range(19, 22) for column in range(25, 60)
                      if s.color(row, column) == (0, 7) and s.text(row, column, 1) != " "]
        self.assertTrue(reflection and set(reflection) == {"─"})
        picture = [(s.text(row, column, 1), s.color(row, column)[0])
                   for row in range(17, 22) for column in range(62, 78)
                   if s.text(row, column, 1) in "▄█▀"]
        self.assertEqual({fg for _, fg in picture} >= {15, 0}, True, picture)

    def test_edges_that_other_screens_restore(self):
        # The make-up days and the instruction prompt put these lines back as plain strokes.
        self.assertText(self.screen, 12, 32, "─" * 39, "W")
        self.assertText(self.screen, 22, 35, "─" * 37, "K")


class PlayerPanelTest(ScreenTest):
    LEGEND = [(18, "[4-6] - Ball Left/Right"), (19, "[C]   - Comments ON/OFF"),
              (20, "[R]   - ReDraw Screen"), (21, "[Q]   - Quit Game")]
    LABELS = ["Name:", "Time Remaining :", "Your High Game :", "Your Average   :",
              "Strikes        :", "Spares         :"]

    def check_panel(self, screen):
        self.assertEqual(screen.text(13, 39, 1) + screen.text(13, 62, 1), "┌┐")
        self.assertEqual(screen.text(15, 39, 1) + screen.text(15, 62, 1), "└┘")
        row14 = screen.text(14, 40, 22)
        self.assertIn("Player Information", row14)
        at = 40 + row14.index("Player Information")
        self.assertText(screen, 14, at, "Player Information", "W" * 6 + "." + "W" * 11)
        for row, text in self.LEGEND:
            key = text[:text.index("]") + 1]
            self.assertText(screen, row, 26, text, "." * len(key) + "".join(
                "." if ch == " " else "K" for ch in text[len(key):]))
            self.assertEqual(screen.color(row, 27), COLORS["Y"])
        for i, label in enumerate(self.LABELS):
            self.assertText(screen, 16 + i, 53, label, "Y" if " " not in label else
                            "".join("." if ch == " " else "Y" for ch in label))
        self.assertText(screen, 16, 58, " " * 20)

    def test_panel_without_straight_rolls(self):
        screen = show(self.lane, dump("PlayerPanelArt"))
        self.check_panel(screen)
        self.assertText(screen, 16, 26, "[Space] Start/Stop")
        self.assertEqual(screen.color(16, 27), COLORS["Y"])
        self.assertEqual(screen.color(16, 34), COLORS["K"])
        self.assertIn("Curve Bar", screen.text(17, 26, 27))
        self.assertNotIn("[5]", screen.dump())

    def test_panel_with_straight_rolls(self):
        screen = show(self.lane, dump("PlayerPanelStraightArt"))
        self.check_panel(screen)
        self.assertText(screen, 16, 26, "[Space] Start/Stop Curve")
        self.assertText(screen, 17, 26, "[5]   - Straight Roll")
        self.assertEqual(screen.color(17, 27), COLORS["Y"])

    def test_the_door_draws_the_variant_the_node_allows(self):
        values = ["--name", "Ann Lee", "--minutes", "45", "--high-game", "187", "--average",
                  "152", "--strikes", "12", "--spares", "3"]
        plain = show(dump("LaneScreenArt", "DrawPlayerPanel", *values))
        straight = show(dump("--straight-roll", "LaneScreenArt", "DrawPlayerPanel", *values))
        self.assertNotIn("Straight Roll", plain.dump())
        self.assertText(plain, 17, 34, "Curve Bar")
        self.assertText(straight, 17, 26, "[5]   - Straight Roll")
        self.assertNotIn("Curve Bar", straight.dump())
        for screen in (plain, straight):
            self.assertText(screen, 16, 59, "Ann Lee", "K")
            self.assertText(screen, 17, 70, "45", "K")
            self.assertText(screen, 17, 72, " min ", "Y")
            self.assertText(screen, 18, 70, "187", "K")
            self.assertText(screen, 19, 70, "152", "K")
            self.assertText(screen, 20, 70, "12", "K")
            self.assertText(screen, 21, 70, "3", "K")
            # Back where the lane screen left the cursor, black on brown.
            self.assertEqual(screen.cursor_at(), show(self.lane).cursor_at())


class HighScoreFrameTest(ScreenTest):
    def test_frame_texts(self):
        s = show(self.lane, dump("HighScoreFrameArt"))
        self.assertText(s, 3, 30, "Zandrel High Scores", "B" * 7 + "." + "B" * 4 + "." + "B" * 6)
        self.assertText(s, 5, 9, "Last Month's Winner:", "".join(
            "." if ch == " " else "W" for ch in "Last Month's Winner:"))
        self.assertText(s, 5, 51, "With:")
        self.assertText(s, 5, 64, "Points")
        self.assertText(s, 8, 8, "This Month's Highest Game ", "K")
        self.assertText(s, 8, 34, "■", "W")
        self.assertText(s, 8, 40, "Points ")
        self.assertText(s, 8, 47, "■")
        self.assertText(s, 8, 49, "By:")
        for column, text in ((28, "Last"), (43, "High"), (54, "Days/Games")):
            self.assertText(s, 10, column, text, "Y")
        for column, text in ((11, "Name"), (27, "Played"), (41, "Game/Avge"), (56, "Played"),
                             (68, "Total")):
            self.assertText(s, 11, column, text, "Y")
        self.assertEqual(s.text(3, 1, 1) + s.text(3, 78, 1) + s.text(11, 1, 1) + s.text(11, 78, 1),
                         "┌┐└┘")
        self.assertEqual(s.text(4, 7, 1) + s.text(4, 71, 1) + s.text(6, 7, 1) + s.text(6, 71, 1),
                         "┌┐└┘")
        self.assertEqual(s.text(7, 5, 1) + s.text(7, 74, 1) + s.text(9, 5, 1) + s.text(9, 74, 1),
                         "┌┐└┘")
        self.assertEqual(s.cursor_at(), (12, 1))
        # It clears the screen: nothing of the lane is left above or below the frame.
        for row in (1, 2) + tuple(range(12, 26)):
            self.assertEqual(s.row_text(row).strip(), "", row)


class CalendarTest(ScreenTest):
    def test_calendar_texts_and_day_cells(self):
        s = show(self.lane, dump("MakeUpCalendarArt"))
        self.assertText(s, 12, 32, " Make-Up Days for Month of: ", "Y")
        row14 = s.row_text(14)
        played = row14.index("X - Played") + 1
        self.assertText(s, 14, played, "X - Played", "D.D.DDDDDD")
        not_played = row14.index("X - Not Played") + 1
        self.assertGreater(not_played, played)
        self.assertText(s, 14, not_played, "X - Not Played", "W.W.WWW.WWWWWW")
        for row in (16, 18, 20):
            for k in range(10):
                self.assertText(s, row, 27 + 3 * k, "  ")
                self.assertEqual(s.color(row, 27 + 3 * k)[1], 7)
            for column in range(29, 54, 3):
                self.assertText(s, row, column, "│")
        self.assertText(s, 15, 60, "Would you like ", "K")
        self.assertText(s, 16, 60, 'to "M"ake up a ', "KKKKYKKKKKKKKKK".replace("K", "."))
        self.assertEqual(s.color(16, 64), COLORS["Y"])
        self.assertText(s, 17, 60, 'Day or "Q"uit. ')
        self.assertEqual(s.color(17, 68), COLORS["Y"])
        self.assertEqual(s.color(17, 60), COLORS["K"])
        self.assertText(s, 19, 61, "Selection: ▒▒")
        self.assertEqual(s.color(19, 61), COLORS["K"])


class FarewellTest(ScreenTest):
    def test_farewell(self):
        s = show(self.lane, dump("FarewellArt"))
        text = "Thanks for Playing Zandrel ver1.5"
        self.assertText(s, 8, 24, text, "".join("K" if ch == " " else "B" for ch in text))
        self.assertEqual(s.text(2, 19, 1) + s.text(2, 61, 1) + s.text(10, 19, 1) + s.text(10, 61, 1),
                         "┌┐└┘")
        self.assertEqual(s.text(3, 20, 1) + s.text(3, 60, 1) + s.text(9, 20, 1) + s.text(9, 60, 1),
                         "┌┐└┘")
        for row in range(4, 8):
            self.assertText(s, row, 21, " " * 39)
            self.assertEqual({s.color(row, c)[1] for c in range(21, 60)}, {7})
        for row in range(1, 26):
            for column in range(1, 81):
                if not (2 <= row <= 10 and 19 <= column <= 61):
                    self.assertEqual(cell(s, row, column)[0], " ", (row, column))


class PartialScreenTest(ScreenTest):
    def test_partial_screens_leave_the_rest_of_the_lane_untouched(self):
        before = show(self.lane)
        for name, areas in PARTIAL_AREAS.items():
            after = show(self.lane, dump(name))
            for row in range(1, 26):
                for column in range(1, 81):
                    if not in_areas(row, column, areas):
                        self.assertEqual(cell(after, row, column), cell(before, row, column),
                                         "%s changed row %d, column %d" % (name, row, column))

    def test_partial_screens_draw_every_cell_of_their_area(self):
        for name, areas in PARTIAL_AREAS.items():
            screen = show(self.lane, garbage(areas), dump(name))
            for (row, column), (ch, fg, bg, _) in cells(screen, areas).items():
                self.assertNotEqual(bg, "cyan", "%s left row %d, column %d" % (name, row, column))

    def test_score_sheet_strip_after_marks_restores_the_sheet(self):
        sheet = [(1, 23, 6, 79)]
        fresh = cells(show(self.lane), sheet)
        marks = b""
        for k, (first, second, total) in enumerate([(b"7", b"/", b"17"), (b" ", b"X", b"45"),
                                                    (b"-", b"9", b"119")]):
            marks += b"\x1b[1;36;47m\x1b[3;%dH%s" % (25 + 4 * k, first)
            marks += b"\x1b[1;36;47m\x1b[3;%dH%s" % (27 + 4 * k, second)
            column = 26 + 4 * k - (1 if len(total) == 3 else 0)
            marks += b"\x1b[1;37;47m\x1b[5;%dH%s" % (column, total)
        marks += b"\x1b[1;37;47m\x1b[5;74H119"
        marked = show(self.lane, marks)
        self.assertNotEqual(cells(marked, sheet), fresh)
        restored = show(self.lane, marks, dump("ScoreSheetStripArt"))
        self.assertEqual(cells(restored, sheet), fresh)

    def test_main_menu_panel_restores_the_menu_and_the_title_box(self):
        title = [(13, 25, 21, 77)]
        fresh = cells(show(self.lane), title)
        # The practice throws leave their panel in the title box and the menu box blank.
        practice = (b"\x1b[1;37;47m\x1b[8;48H" + b" " * 29 + b"\x1b[9;48H" + b" " * 29 +
                    b"\x1b[10;48H" + b" " * 29 + b"\x1b[0;31;47m\x1b[17;26H" +
                    b'                 "Practice Throws"                 ')
        screen = show(self.lane, practice, dump("MainMenuPanelArt"))
        self.assertEqual(cells(screen, title), fresh)
        for row, text in ((8, "   ──── Make Selection ─────  "),
                          (9, " [S]tart Game    [H]igh Scores"),
                          (10, " [I]nstructions  [Q]uit       ")):
            self.assertText(screen, row, 47, text, key_pattern(text))
        self.assertText(screen, 16, 61, "ver 1.5", "Y")


if __name__ == "__main__":
    unittest.main()
