"""Two doors started in the same second bowl different games: the pins that fall come from the
system's entropy, not from the clock. The clock is frozen for both, so that a clock seed would
give both the very same draws."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import Node, pins_standing, start_door  # noqa: E402

FROZEN = {"FAKETIME": "1996-03-07 21:05:00"}
# A straight roll from the middle leaves one of 14 sets of pins, so two doors drawing
# independently leave the same sets in all these frames about once in 250 000 games.
FRAMES = 5


def first_cell(frame):
    return 25 + 4 * (frame - 1)


def second_cell(frame):
    return 27 + 4 * (frame - 1)


class Lane:
    """One door on a local node of its own, bowling straight rolls from the middle."""

    def __init__(self):
        self.node = Node()
        self.door = start_door(self.node, env=FROZEN)
        self.screen = self.door.console.screen

    def wait(self, predicate, what):
        self.door.wait_for(predicate, timeout=30.0, what=what)

    def ready_to_throw(self):
        self.wait(lambda: self.screen.text(22, 11, 1) == "O"
                  and self.screen.text(9, 26, 17) == " " * 17, "the ball ready")


class RandomDrawsTest(unittest.TestCase):
    def setUp(self):
        self.lanes = [Lane(), Lane()]

    def tearDown(self):
        for lane in self.lanes:
            if lane.door.child.isalive():
                lane.door.child.terminate(force=True)
            lane.node.remove()

    def each(self, action):
        for lane in self.lanes:
            action(lane)

    def test_two_doors_in_the_same_second_bowl_different_games(self):
        self.each(lambda lane: lane.door.wait_for_text("Make Selection", timeout=30.0))
        self.each(lambda lane: lane.door.send("s"))
        self.each(lambda lane: lane.ready_to_throw())
        self.each(lambda lane: lane.door.send("c"))
        self.each(lambda lane: lane.wait(lambda: lane.screen.find("INACTIVE") is None
                                         and lane.screen.text(22, 11, 1) == "O",
                                         "comments off"))
        left = {0: [], 1: []}
        for frame in range(1, FRAMES + 1):
            self.each(lambda lane: lane.ready_to_throw())
            self.each(lambda lane: lane.door.send("5"))
            for number, lane in enumerate(self.lanes):
                lane.wait(lambda: lane.screen.text(3, first_cell(frame), 1) != " ",
                          "mark 1 of frame %d" % frame)
                left[number].append(pins_standing(lane.screen))
            self.each(lambda lane: lane.ready_to_throw())
            self.each(lambda lane: lane.door.send("  "))
            self.each(lambda lane: lane.wait(
                lambda: lane.screen.text(3, second_cell(frame), 1) != " ",
                "mark 2 of frame %d" % frame))
        self.assertNotEqual(left[0], left[1])


if __name__ == "__main__":
    unittest.main()
