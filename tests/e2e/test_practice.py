"""The main menu's "I": three instruction pages, four practice throws by a caller on the line,
and the menu back, as the caller's own terminal shows them."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import CallerTest, Node, pins_standing  # noqa: E402


class PracticeTest(CallerTest):
    def setUp(self):
        self.node = Node(baud="2400 BAUD,N,8,1", straight="Y")
        self.call_in()

    def counter(self):
        return self.caller.text(18, 51, 1)

    def read_player_file(self):
        with open(self.node.path("Zandrel.dat"), "rb") as f:
            return f.read()

    def test_instructions_then_four_practice_throws_then_the_menu(self):
        caller = self.caller
        player_file = self.read_player_file()

        self.types(b"i")
        self.wait_for_text("Welcome to Zandrel ver1.5")
        self.assertEqual(caller.find("Welcome to Zandrel ver1.5 - I wrote this program to"),
                         (13, 26))
        self.assertEqual(caller.text(21, 26, 51),
                         "place the ball where you want the roll to start.   ")
        self.assertEqual(caller.color(13, 26), (0, 7))
        self.assertEqual(caller.text(22, 45, 15), " Press [Enter] ")
        self.assertEqual(caller.color(22, 46), (1, 7))
        self.assertEqual(caller.text(8, 48, 29), " " * 29, "menu box emptied")

        self.types(b"x ")  # not Enter: the page stays
        self.door.pump(0.5)
        self.assertEqual(caller.find("Welcome to Zandrel ver1.5"), (13, 26))

        self.types(b"\r")
        self.wait_for_text("Once you have the ball placed")
        self.assertEqual(caller.text(14, 26, 51),
                         'the SPACEBAR to start the "Curve Bar". A "▓" bar   ')
        self.types(b"\r")
        self.wait_for_text("As soon as you hit the Space Bar")
        self.assertEqual(caller.text(20, 26, 51),
                         "and let`s try some practice throws. Don`t forget...")
        self.types(b"\r")
        self.wait_for_text('"Practice Throws"')

        # The practice panel, on both screens alike.
        self.assertEqual(caller.find('"Practice Throws"'), (17, 43))
        self.assertEqual(caller.color(17, 43), (4, 7))
        self.assertEqual(self.counter(), "4")
        self.assertEqual(caller.color(18, 51), (15, 7))
        for row in (13, 14, 15, 16, 19, 20, 21):
            self.assertEqual(caller.text(row, 26, 51), " " * 51, row)
        self.assertEqual(caller.text(22, 45, 16), "─" * 16)
        self.door.pump(0.2)
        for row in range(13, 23):
            self.assertEqual(self.sysop.text(row, 26, 51), caller.text(row, 26, 51), row)

        # 1: a straight roll from the middle always takes pins 1, 2, 3, 5 and 9.
        self.assertEqual(pins_standing(self.caller), set(range(1, 11)))
        self.types(b"5")
        self.wait(lambda: not pins_standing(self.caller) & {1, 2, 3, 5, 9}, "pins falling")
        self.assertEqual(caller.text(2, 11, 1), "O", "the ball stopped in row 2")
        self.wait(lambda: self.counter() == "3", "counter 3")
        self.assertEqual(pins_standing(self.caller), set(range(1, 11)), "rack whole again")
        self.assertEqual(caller.text(2, 11, 1), " ")
        self.assertEqual(caller.text(9, 26, 17), " " * 17, "curve bar emptied")

        # 2: a space typed ahead stops the bar at once: the strongest left curve, the gutter.
        self.types(b"  ")
        self.wait(lambda: caller.text(9, 26, 1) == "░", "curve bar")
        self.wait(lambda: self.counter() == "2", "counter 2")
        self.assertEqual(pins_standing(self.caller), set(range(1, 11)))

        # 3: "Q" and "R" do nothing while practising.
        self.types(b"qr444")
        self.wait(lambda: caller.text(22, 8, 1) == "O", "ball moved to column 8")
        self.assertIsNone(caller.find("Are you Sure"))
        self.types(b"5")
        self.wait(lambda: self.counter() == "1", "counter 1")

        # 4: the bar left to run out.
        self.types(b"66 ")
        self.wait(lambda: caller.find("[S]tart Game") == (9, 48), "menu back")
        self.assertEqual(caller.find("Make Selection")[0], 8)
        self.assertIsNone(caller.find("Practice Throws"))
        self.assertEqual(caller.text(17, 11, 1), "^", "lane marks back")
        self.assertEqual(pins_standing(self.caller), set(range(1, 11)))
        self.assertEqual(self.read_player_file(), player_file, "nothing recorded")

        # The menu works as before.
        self.types(b"q")
        self.wait_for_text("Are you Sure")
        self.types(b"y")
        self.assertEqual(self.door.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
