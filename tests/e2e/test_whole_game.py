"""A day of a caller's visits, end to end: a whole game from "S" to the farewell, played by a
caller on the line with the clock frozen (so that every pin action draws the same numbers),
then a second visit the same day that goes straight to the make-up days and bowls a missed day.
The caller's screen is read through an independent terminal emulator; the sheet is checked
against scores worked out here from the pins seen to fall; the player file and the bulletins
are read from disk."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import (CallerTest, Node, ansi_file_screen, pins_standing,  # noqa: E402
                          read_players)

FROZEN = {"FAKETIME": "1996-03-07 21:05:00"}
DAY_CELLS = {d: (16, 28 + 3 * (d - 1)) for d in range(1, 10)}
DAY_CELLS[10] = (16, 54)
DAY_CELLS.update({d: (18, 27 + 3 * (d - 11)) for d in range(11, 21)})
DAY_CELLS.update({d: (20, 27 + 3 * (d - 21)) for d in range(21, 31)})
WHITE, DARK_GREY, RED = (15, 7), (8, 7), (4, 7)


def first_cell(frame):
    return 25 + 4 * (frame - 1)


def second_cell(frame):
    return 27 + 4 * (frame - 1)


def total_column(frame, total):
    return 26 + 4 * (frame - 1) - (1 if total >= 100 else 0)


def mark(pins):
    return "-" if pins == 0 else str(pins)


class WholeGameTest(CallerTest):
    def setUp(self):
        self.node = Node(baud="1200 BAUD,N,8,1")
        self.node.write_config("1", games="1")

    def visit(self):
        self.call_in(env=FROZEN)

    def ready_to_throw(self):
        """The next ball waits at the foot of the lane with the whole rack or the pins left."""
        self.wait(lambda: self.caller.text(22, 11, 1) == "O"
                  and self.caller.text(9, 26, 17) == " " * 17, "the ball ready")

    def comments_off(self):
        self.ready_to_throw()
        self.types(b"c")
        self.wait_for_text("INACTIVE")
        self.wait(lambda: self.caller.find("INACTIVE") is None, "the note gone")

    def bowl_frame(self, frame, first_keys, second_keys):
        """Rolls the two balls of an open frame; the pins each knocked, as seen on the screen."""
        self.ready_to_throw()
        self.assertEqual(pins_standing(self.caller), set(range(1, 11)), "frame %d" % frame)
        self.types(first_keys)
        self.wait(lambda: self.caller.text(3, first_cell(frame), 1) != " ", "mark 1 of %d" % frame)
        first = 10 - len(pins_standing(self.caller))
        self.assertLess(first, 10, "a strike would need other keys")
        self.assertEqual(self.caller.text(3, first_cell(frame), 1), mark(first))
        left = pins_standing(self.caller)
        self.ready_to_throw()
        self.assertEqual(pins_standing(self.caller), left,
                         "fallen pins stay down for the second ball")
        self.types(second_keys)
        self.wait(lambda: self.caller.text(3, second_cell(frame), 1) != " ", "mark 2 of %d" % frame)
        second = len(left) - len(pins_standing(self.caller))
        self.assertLess(first + second, 10, "a spare would need other keys")
        self.assertEqual(self.caller.text(3, second_cell(frame), 1), mark(second))
        return first, second

    def bowl_open_game(self, first_keys, second_keys):
        """Ten open frames; checks each running total as it appears. Returns the score."""
        total = 0
        for frame in range(1, 11):
            first, second = self.bowl_frame(frame, first_keys, second_keys)
            total += first + second
            column = total_column(frame, total)
            self.wait(lambda: self.caller.text(5, column, len(str(total))) == str(total),
                      "total %d under frame %d" % (total, frame))
            self.assertEqual(self.caller.color(5, column), WHITE)
            self.assertEqual(self.caller.color(3, first_cell(frame)), (11, 7))
        return total

    def assert_calendar(self, played_days, today=7):
        self.wait_for_text("Make-Up Days for Month of:")
        # The month and the days follow the caption: wait until today's cell is drawn too.
        today_cell = DAY_CELLS[today]
        self.wait(lambda: self.caller.text(12, 60, 6) == "March "
                  and self.caller.text(*today_cell, len(str(today))) == str(today),
                  "the calendar up to today")
        for day in range(1, today + 1):
            row, column = DAY_CELLS[day]
            text = str(day)
            self.assertEqual(self.caller.text(row, column, len(text)), text, day)
            self.assertEqual(self.caller.color(row, column),
                             DARK_GREY if day in played_days else WHITE, day)
        self.assertNotEqual(self.caller.text(*DAY_CELLS[today + 1], 1), str(today + 1))

    def leave(self):
        self.types(b"q")
        self.wait_for_text("See High Scores")
        self.types(b"n")
        self.wait_for_text("Thanks for Playing Zandrel ver1.5")
        self.assertEqual(self.door.wait_exit(timeout=20.0), 0)
        self.hang_up()

    def test_a_game_then_a_second_visit_that_makes_up_a_day(self):
        # Visit 1: "S", comments off, straight rolls from the middle, then the gutter.
        self.visit()
        self.types(b"s")
        self.wait_for_text("Player Information")
        self.assertEqual(self.caller.text(8, 48, 29), " " * 29, "the menu box emptied")
        self.comments_off()
        score = self.bowl_open_game(b"5", b"  ")
        self.assertGreater(score, 0)

        self.wait_for_text("Press [Enter]")
        self.assertEqual(self.caller.text(5, 74, len(str(score))), str(score))
        self.assertEqual(self.caller.text(8, 50, 20), ("%d points JOHN" % score).ljust(20))
        self.assertEqual(self.caller.color(8, 50 + len("%d points " % score)), (14, 7))
        self.assertEqual(self.caller.find("Your average is: [%d]" % score), (9, 50))
        self.assertEqual(self.caller.find("    Press [Enter]    "), (10, 50))
        self.assertIsNone(self.caller.find("Play Another"), "one game a day on this node")
        self.types(b"x")
        self.door.pump(0.3)
        self.assertIsNone(self.caller.find("Make-Up Days"), "only Enter goes on")
        self.types(b"\r")
        self.assert_calendar(played_days={7})
        self.leave()

        records = read_players(self.node.path("Zandrel.dat"))
        self.assertEqual(len(records), 1)
        self.assertEqual(records[0], {
            "name": "JOHN SMITH", "date": "03-07-1996", "total": str(score),
            "high": str(score), "average": str(score),
            "days": "O" * 6 + "X" + "O" * 24, "games": "1"})
        with open(self.node.path("HiRulk.asc"), "rb") as f:
            plain = f.read().decode("cp437")
        self.assertTrue(any("JOHN SMITH" in line and str(score) in line
                            for line in plain.splitlines()), plain)
        bulletin = ansi_file_screen(self.node.path("HiRulk.ans"))
        at = bulletin.find("JOHN SMITH")
        self.assertIsNotNone(at, bulletin.dump())
        self.assertIn(str(score), bulletin.row_text(at[0]))

        # Visit 2, the same day: straight to the make-up days.
        self.visit()
        self.types(b"s")
        self.wait_for_text(" You have already Played for ")
        self.assertEqual(self.caller.find(" You have already Played for "), (8, 48))
        self.assertEqual(self.caller.text(9, 48, 29), " today. Taking you straight  ")
        self.assertEqual(self.caller.text(10, 48, 29), " to MakeUp Days...           ")
        self.assert_calendar(played_days={7})

        self.types(b"m")
        self.wait_for_text("Please select a")
        self.types(b"9\r")
        self.wait_for_text(" Invalid Date. Try again. ")
        self.assertEqual(self.caller.find(" Invalid Date. Try again. "), (22, 40))
        self.assertEqual(self.caller.color(22, 40), RED)
        self.wait(lambda: self.caller.find("Invalid Date") is None, "the note gone")
        self.assertEqual(self.caller.text(22, 40, 26), "─" * 26)
        self.assertEqual(self.caller.text(19, 72, 2), "▒▒")

        # What the caller types is shown as characters on both screens, never obeyed.
        self.types(b"\x1b[2J")
        self.wait(lambda: self.caller.text(19, 72, 5) == "^[[2J", "the entry shown")
        self.door.pump(0.3)
        self.assertEqual(self.sysop.text(19, 72, 5), "^[[2J")
        self.assertIsNotNone(self.sysop.find("Make-Up Days for Month of:"))
        self.types(b"\r")
        self.wait_for_text(" Invalid Date. Try again. ")
        self.wait(lambda: self.caller.find("Invalid Date") is None, "the note gone")

        self.types(b"7\r")
        self.wait_for_text(" That day has been played! ")
        self.wait(lambda: self.caller.find("has been played") is None, "the note gone")

        self.types(b"3\r")
        self.wait_for_text("Player Information")
        for frame in range(1, 13):
            self.assertEqual(self.caller.text(3, first_cell(frame), 1)
                             + self.caller.text(3, second_cell(frame), 1), "  ", "an empty sheet")
        self.comments_off()
        self.assertEqual(self.bowl_open_game(b"  ", b"  "), 0)
        self.wait_for_text("Press [Enter]")
        self.types(b"\r")
        self.assert_calendar(played_days={3, 7})
        self.leave()

        records = read_players(self.node.path("Zandrel.dat"))
        self.assertEqual(records[0]["days"], "OOXOOOX" + "O" * 24)
        self.assertEqual(records[0]["games"], "2")
        self.assertEqual(records[0]["total"], str(score))
        self.assertEqual(records[0]["high"], str(score))
        self.assertEqual(records[0]["average"], str(score // 2))


if __name__ == "__main__":
    unittest.main()
