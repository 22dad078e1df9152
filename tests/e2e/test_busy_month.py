"""A busy month, end to end: 98 players are in this month's standings and several new callers
come in at once on nodes of one folder. They all pass the look-up while the 99th place is free,
then all end their games at the same moment. The real doors run on pseudo-terminals of their own;
the player file and the error log are read back from disk. Afterwards no old player may be
missing, the file must be whole, and every caller must have a record or have been told that the
month is full."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import (MENU_CAPTION, PLAYER_RECORD_SIZE, Node, RemoteCall,  # noqa: E402
                          player_record, read_players)

TODAY = {"FAKETIME": "1996-03-07 21:05:00"}
OLD_PLAYERS = 98
# The farewell's words come between color changes: its first word stands for it.
FAREWELL = b"Thanks"
MONTH_FULL = b"this month's standings are full."
CONFIRM_QUIT = "Current Score will be Used!"


def old_players():
    """OLD 1 to OLD 98, totals 98 down to 1: the last two hold 2 and 1 pins."""
    return [("OLD %d" % n, "03-0%d-1996" % (1 + n % 6), str(OLD_PLAYERS + 1 - n), "50", "50",
             "X", "1") for n in range(1, OLD_PLAYERS + 1)]


def ball_ready(call):
    """The ball waits at the foot of the lane and the message box is empty."""
    screen = call.door.caller.screen
    return screen.text(22, 11, 1) == "O" and screen.text(9, 26, 17) == " " * 17


def pump_all(calls, done, what, timeout=60.0):
    """Reads every door's screens in turn until `done()`; the doors run side by side."""
    end = time.time() + timeout
    while not done():
        if time.time() > end:
            raise AssertionError("timed out waiting for " + what)
        for call in calls:
            call.door.pump(0.02)


class BusyMonthTest(unittest.TestCase):
    def setUp(self):
        self.node = Node(baud="2400 BAUD,N,8,1")
        self.old = b"".join(player_record(*p) for p in old_players())
        with open(self.node.path("Zandrel.dat"), "wb") as f:
            f.write(self.old)
        self.calls = []

    def tearDown(self):
        for call in self.calls:
            call.hang_up()
        self.node.remove()

    def new_caller(self, number):
        """Node `number` of the folder, its own drop file naming caller NEW <number>."""
        node = str(number)
        self.node.write_config(node)
        drop_file = "caller%d.def" % number
        self.node.write(drop_file, ["Test BBS", "SYSOP", "SYSOP", "COM1", "2400 BAUD,N,8,1",
                                    "0", "NEW", node, "Anytown", "1", "100", "60"])
        call = RemoteCall(self.node, env=TODAY, node_argument=node,
                          args=["--dropfile", self.node.path(drop_file)])
        self.calls.append(call)
        return call

    def everyone(self, keys, then_shown, what):
        for call in self.calls:
            call.types(keys)
        pump_all(self.calls, lambda: all(then_shown(call) for call in self.calls), what)

    def busy_month(self, callers):
        for number in range(1, callers + 1):
            self.new_caller(number)
        # Every door has looked the caller up before any game ends: all see a free place.
        self.everyone(b"", lambda c: c.door.caller.screen.find(MENU_CAPTION), "every menu")
        self.everyone(b"s", ball_ready, "every ball ready")
        # A first frame of a straight ball and a gutter ball: every new caller's total passes
        # the last two old players', so a caller recorded past the limit would push them out.
        self.everyone(b"5", lambda c: c.door.caller.screen.text(3, 25, 1) not in " -X",
                      "every first ball's pins")
        self.everyone(b"", ball_ready, "every second ball ready")
        self.everyone(b"  ", lambda c: c.door.caller.screen.text(3, 27, 1) == "-",
                      "every gutter ball")
        self.everyone(b"", ball_ready, "every second frame ready")
        self.everyone(b"q", lambda c: c.door.caller.screen.find(CONFIRM_QUIT), "every question")
        # "Y" on every line at once: each game counts with its score so far.
        for call in self.calls:
            call.types(b"y")
        pump_all(self.calls, lambda: not any(c.door.child.isalive() for c in self.calls),
                 "every door to end")
        for call in self.calls:
            self.assertEqual(call.door.wait_exit(), 0)

        with open(self.node.path("Zandrel.dat"), "rb") as f:
            data = f.read()
        self.assertEqual(len(data) % PLAYER_RECORD_SIZE, 0, "the file is whole")
        records = {record["name"]: record for record in read_players(self.node.path("Zandrel.dat"))}
        for number in range(OLD_PLAYERS):
            old = self.old[number * PLAYER_RECORD_SIZE:(number + 1) * PLAYER_RECORD_SIZE]
            self.assertTrue(old in data, "OLD %d is kept byte for byte" % (number + 1))
        self.assertEqual(len(records), OLD_PLAYERS + 1, "one new caller took the 99th place")
        self.assertEqual([r["total"] for r in read_players(self.node.path("Zandrel.dat"))],
                         sorted((r["total"] for r in records.values()), key=int, reverse=True),
                         "highest total first")
        with open(self.node.path("zandrel.log"), "rb") as f:
            log = f.read().decode("cp437")

        outcome = {"recorded": 0, "told": 0}
        for number, call in enumerate(self.calls, 1):
            name = "NEW %d" % number
            seen = call.door.caller.raw
            with self.subTest(caller=name):
                if name in records:
                    outcome["recorded"] += 1
                    self.assertEqual(records[name]["games"], "1")
                    self.assertTrue(FAREWELL in seen, "the farewell")
                else:
                    outcome["told"] += 1
                    self.assertTrue(MONTH_FULL in seen, "the month is full")
                    self.assertFalse(FAREWELL in seen, "a farewell without a record")
                    self.assertIn(name + " bowled", log)
        print("\n%d new callers at once on a month of %d: %d recorded, %d told the month is "
              "full, every old player kept" % (callers, OLD_PLAYERS, outcome["recorded"],
                                                outcome["told"]), file=sys.stderr)
        self.assertEqual(outcome, {"recorded": 1, "told": callers - 1})

    def test_three_new_callers_at_once(self):
        self.busy_month(3)

    def test_eight_new_callers_at_once(self):
        self.busy_month(8)


if __name__ == "__main__":
    unittest.main()
