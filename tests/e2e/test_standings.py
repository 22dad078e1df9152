"""The month's standings end to end: the high-score screen from the main menu as the caller
sees it, and the two bulletins the farewell writes, read back from disk (the ANSI one typed
through an independent terminal emulator, the plain one against files written by hand)."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import (DOOR, MENU_CAPTION, SOURCE, CallerTest, Node,  # noqa: E402
                          ansi_file_screen, player_record)

PRESS_ENTER = "Press [Enter] to Continue:"
TESTDATA = os.path.join(SOURCE, "door", "records", "testdata")
RED, WHITE, YELLOW, BRIGHT_GREEN, GREEN = (12, 0), (15, 0), (14, 0), (10, 0), (2, 0)
BRIGHT_MAGENTA, MAGENTA, DARK_GREY = (13, 0), (5, 0), (8, 0)


def numbered_players(count):
    """As the unit tests' fixture: PLAYER 1, 2, ... with falling totals."""
    return [["PLAYER %d" % n, "03-01-1996", str(5000 - n * 10), "150", "120", "X" + "O" * 30, "1"]
            for n in range(1, count + 1)]


class StandingsTest(CallerTest):
    def visit(self, first, last, players, today, winner=None):
        self.node = Node(first=first, last=last, baud="2400 BAUD,N,8,1")
        with open(self.node.path("Zandrel.dat"), "wb") as f:
            f.write(b"".join(player_record(*p) for p in players))
        if winner:
            self.node.write("rulkwin.dat", winner)
        self.call_in(env={"FAKETIME": today + " 21:05:00"})

    def test_high_scores_from_the_menu_in_two_pages(self):
        players = numbered_players(11)
        players[10][3] = "299"   # the eleventh's high game is not this month's highest
        players[1][3] = "87"
        players[1][6] = "5"
        self.visit("JOHN", "SMITH", players, "1996-03-07", ["ALICE COOPER", "1,234"])
        self.types(b"h")
        self.wait_for_text(PRESS_ENTER)
        self.wait(lambda: self.caller.text(5, 57, 5) == "1,234", "the winner")
        c = self.caller
        self.assertEqual(c.find("Zandrel High Scores"), (3, 30))
        self.assertEqual(c.find(PRESS_ENTER), (23, 26))
        self.assertEqual(c.text(5, 30, 12), "ALICE COOPER")
        self.assertEqual(c.color(5, 30), (8, 7))
        self.assertEqual((c.text(8, 36, 3), c.text(8, 53, 8)), ("150", "PLAYER 1"))
        self.assertEqual(c.color(8, 53), (14, 7))
        self.assertEqual(c.row_text(12)[:72],
                         " 1 PLAYER 1             03-01-1996       150/120       01/01       4,990")
        self.assertEqual(c.row_text(13)[:72],
                         " 2 PLAYER 2             03-01-1996       087/120       01/05       4,980")
        self.assertEqual(c.row_text(21)[:12], "10 PLAYER 10")
        for column, color in [(2, RED), (4, WHITE), (25, YELLOW), (42, BRIGHT_GREEN),
                               (46, GREEN), (56, BRIGHT_MAGENTA), (59, MAGENTA), (68, WHITE)]:
            self.assertEqual(c.color(12, column), color, column)
        self.assertIsNone(c.find("PLAYER 11"))

        # Only Enter leaves the page.
        self.types(b"y n")
        self.door.pump(0.5)
        self.assertEqual(c.row_text(12)[:12], " 1 PLAYER 1 ")
        self.types(b"\r")
        self.wait(lambda: c.row_text(12)[:12] == "11 PLAYER 11", "the second page")
        for row in range(13, 23):
            self.assertEqual(c.row_text(row).strip(), "", row)
        self.assertEqual((c.text(8, 36, 3), c.text(8, 53, 8)), ("150", "PLAYER 1"))
        self.assertEqual(c.text(5, 30, 12), "ALICE COOPER")
        self.assertEqual(c.find(PRESS_ENTER), (23, 26))

        # Enter on the last page: the lane screen again, the menu working, the status line.
        self.types(b"\r")
        self.wait_for_text(MENU_CAPTION)
        self.assertEqual(c.find(MENU_CAPTION), (8, 49))
        self.assertIsNone(c.find("Zandrel High Scores"))
        self.door.wait_for_text("Current Player")
        self.types(b"q")
        self.wait_for_text("Are you Sure")
        self.types(b"y")
        self.assertEqual(self.door.wait_exit(timeout=20.0), 0)

    def leave_through_the_make_up_days(self):
        """The caller has bowled today: "S" leads to the make-up days, "Q" to the end prompt,
        "N" to the farewell."""
        self.types(b"s")
        self.wait_for_text("Make-Up Days for Month of:")
        self.types(b"q")
        self.wait_for_text("See High Scores")
        self.types(b"n")
        self.assertEqual(self.door.wait_exit(timeout=20.0), 0)
        # The farewell has been cleared again by now: look for it in what the caller got.
        self.assertIn(b"Thanks", self.door.caller.raw)
        self.assertIn(b"ver1.5", self.door.caller.raw)
        self.hang_up()

    def bulletins(self):
        with open(self.node.path("HiRulk.asc"), "rb") as f:
            plain = f.read()
        return plain, ansi_file_screen(self.node.path("HiRulk.ans"))

    def expected_plain(self, name):
        with open(os.path.join(TESTDATA, name), "rb") as f:
            return f.read()

    def assert_lines_equal(self, actual, expected):
        actual_lines = actual.split(b"\r\n")
        expected_lines = expected.split(b"\r\n")
        for number, (a, e) in enumerate(zip(actual_lines, expected_lines), 1):
            self.assertEqual(a.decode("cp437"), e.decode("cp437"), "line %d" % number)
        self.assertEqual(len(actual_lines), len(expected_lines))

    def test_bulletins_for_three_players(self):
        players = [["ANN OTHER", "03-06-1996", "12345", "95", "7", "XOXXO", "5"],
                   ["BEN", "03-05-1996", "1234", "212", "150", "X", "12"],
                   ["CAT", "03-04-1996", "987", "212", "99", "", "1"]]
        # Ann has bowled on the 3rd.
        self.visit("ANN", "OTHER", players, "1996-03-03", ["ALICE COOPER", "1,234"])
        self.leave_through_the_make_up_days()
        plain, screen = self.bulletins()
        self.assert_lines_equal(plain, self.expected_plain("bulletin_3_players.asc"))

        self.assertEqual(screen.find("Zandrel High Scores"), (3, 30))
        self.assertEqual(screen.text(5, 30, 12), "ALICE COOPER")
        self.assertEqual(screen.text(5, 57, 5), "1,234")
        self.assertEqual(screen.color(5, 30), (8, 7))
        self.assertEqual((screen.text(8, 36, 3), screen.text(8, 53, 3)), ("212", "BEN"))
        self.assertEqual(screen.color(8, 36), (14, 7))
        self.assertEqual(screen.row_text(12)[:73],
                         " 1 ANN OTHER            03-06-1996       095/007       03/05       12,345")
        self.assertEqual(screen.row_text(14)[:70],
                         " 3 CAT                  03-04-1996       212/099       00/01       987")
        for column, color in [(2, RED), (4, WHITE), (25, YELLOW), (42, BRIGHT_GREEN),
                               (46, GREEN), (56, BRIGHT_MAGENTA), (59, MAGENTA), (68, WHITE)]:
            self.assertEqual(screen.color(12, column), color, column)
        for row in range(15, 22):
            self.assertEqual(screen.row_text(row)[:68],
                             "   Zandrel              00-00-0000       000/000       00/00       0",
                             row)
            self.assertEqual(screen.color(row, 4), DARK_GREY)
            self.assertEqual(screen.color(row, 68), DARK_GREY)
        self.assertEqual(screen.cursor_at(), (22, 1))

    def test_bulletins_for_twelve_players(self):
        players = numbered_players(12)
        players[0][0] = "BARTHOLOMEW J MCALLISTERS"
        players[0][2] = "123456"
        players[1][3] = players[4][3] = "250"
        players[9][3], players[9][4] = "95", "7"
        players[10][3], players[10][0] = "299", "ELEVENTH"
        players[11][0] = "TWELFTH"
        # Player 3 has bowled on the 1st; there is no winners file yet.
        self.visit("PLAYER", "3", players, "1996-03-01")
        self.leave_through_the_make_up_days()
        plain, screen = self.bulletins()
        self.assert_lines_equal(plain, self.expected_plain("bulletin_12_players.asc"))

        self.assertEqual((screen.text(5, 30, 7), screen.text(5, 57, 3)), ("UnKnown", "000"))
        self.assertEqual((screen.text(8, 36, 3), screen.text(8, 53, 8)), ("250", "PLAYER 2"))
        self.assertEqual(screen.row_text(21)[:72],
                         "10 PLAYER 10            03-01-1996       095/007       01/01       4,900")
        self.assertEqual(screen.color(21, 1), RED)
        # A long name runs under the date, which is placed at its own column.
        self.assertEqual(screen.text(12, 4, 31), "BARTHOLOMEW J MCALLIS03-01-1996")
        self.assertEqual(screen.text(12, 68, 6), "123456")
        for absent in ("ELEVENTH", "TWELFTH", "299"):
            self.assertIsNone(screen.find(absent))
        with open(self.node.path("rulkwin.dat"), "rb") as f:
            self.assertEqual(f.read(), b"The Champion\r\n5,000\r\n")

    def test_a_damaged_player_file_ends_the_door_naming_it(self):
        self.node = Node()
        damaged = player_record("ANN OTHER", "03-06-1996", "300", "95", "7", "XOX", "5")[:80]
        with open(self.node.path("Zandrel.dat"), "wb") as f:
            f.write(damaged)
        done = subprocess.run([DOOR], cwd=self.node.dir, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=20)
        self.assertEqual(done.returncode, 2)
        lines = done.stderr.decode().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("Zandrel.dat", lines[0])
        self.assertIn("87-byte records", lines[0])
        with open(self.node.path("Zandrel.dat"), "rb") as f:
            self.assertEqual(f.read(), damaged)


if __name__ == "__main__":
    unittest.main()
