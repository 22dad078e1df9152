"""A caller whose name is longer than the player panel's field: the panel shows what fits
and nothing spills onto the next row, while the player file and the bulletins keep the name
as the drop file gives it."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import Node, read_players, start_door  # noqa: E402

FIRST, LAST = "BARTHOLOMEW", "WINTERBOTTOMS"  # 25 characters: the player file's whole field
FULL_NAME = FIRST + " " + LAST
NAME_FIELD = (16, 59, 19)  # row, column, width: the grey field ends at column 77


class LongNameTest(unittest.TestCase):
    def setUp(self):
        self.node = Node(first=FIRST, last=LAST)

    def tearDown(self):
        self.node.remove()

    def test_the_panel_cuts_the_name_and_the_records_keep_it(self):
        door = start_door(self.node)
        screen = door.console.screen
        door.wait_for_text("Make Selection")
        row, column, width = NAME_FIELD
        spill = len(FULL_NAME) - (80 - column + 1)  # what a whole name would wrap onto row 17
        # The lane screen's frame right of the field and the start of the next row.
        frame = screen.text(row, column + width, 80 - column - width + 1)
        next_row = screen.text(row + 1, 1, spill)
        door.send("s")
        door.wait_for_text("Player Information")
        door.wait_for(lambda: screen.text(row, column, width) == FULL_NAME[:width],
                      what="the name in the panel")
        door.pump(0.3)
        self.assertEqual(screen.text(row, column + width, len(frame)), frame)
        self.assertEqual(screen.text(row + 1, 1, spill), next_row)
        self.assertEqual(screen.find("Time Remaining :"), (17, 53))

        door.send("q")
        door.wait_for_text("Are you Sure")
        door.send("y")
        self.assertEqual(door.wait_exit(timeout=30.0), 0)
        self.assertEqual([player["name"] for player in read_players(self.node.path("Zandrel.dat"))],
                         [FULL_NAME])
        with open(self.node.path("HiRulk.asc"), "rb") as plain:
            self.assertIn(FULL_NAME.encode("cp437"), plain.read())
        with open(self.node.path("HiRulk.ans"), "rb") as ansi:
            self.assertIn(FULL_NAME.encode("cp437"), ansi.read())


if __name__ == "__main__":
    unittest.main()
