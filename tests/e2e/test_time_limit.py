"""The caller's time limit against keys typed ahead, end to end: a caller whose minutes are gone
sends the menu's "S" and the first throw's keys in one go, as a caller who types ahead does; the
door must end the call with the time-up message instead of bowling the game, and count nothing.
A caller with time left who types the same keys bowls on."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import CallerTest, Node, read_players  # noqa: E402

TODAY = {"FAKETIME": "1996-03-07 21:05:00"}
TIME_UP = "Sorry - Your time is up!"
# "S" starts the game; two spaces release the ball and stop the curve bar.
GAME_TYPED_AHEAD = b"s  "


class TimeLimitTest(CallerTest):
    def call_with_minutes(self, minutes):
        self.node = Node(baud="2400 BAUD,N,8,1", minutes=minutes)
        self.call_in(env=TODAY)
        self.types(GAME_TYPED_AHEAD)

    def test_a_caller_without_minutes_who_types_ahead_is_stopped_and_nothing_counted(self):
        # The door keeps back two minutes of what the BBS allows: 2 is as good as none.
        for minutes in ("0", "2", "-30"):
            with self.subTest(minutes=minutes):
                self.call_with_minutes(minutes)
                self.wait_for_text(TIME_UP, timeout=30.0)
                self.assertIsNotNone(self.caller.find("this game against you!"))
                self.assertEqual(self.door.wait_exit(timeout=30.0), 0)
                [record] = read_players(self.node.path("Zandrel.dat"))
                self.assertEqual((record["name"], record["total"], record["games"]),
                                 ("JOHN SMITH", "0", "0"))
                self.assertNotIn("X", record["days"])
                self.hang_up()
                self.node.remove()

    def test_a_caller_with_time_left_bowls_the_keys_typed_ahead(self):
        self.call_with_minutes("60")
        # The first ball's mark on the score sheet: the throw was taken.
        self.wait(lambda: self.caller.text(3, 25, 1) != " ", "the first ball's mark")
        self.assertIsNone(self.caller.find(TIME_UP))
        self.assertTrue(self.door.child.isalive())


if __name__ == "__main__":
    unittest.main()
