"""The sysop's chat with a remote caller: both screens, both keyboards."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import CallerTest, Node  # noqa: E402

ALT_C = b"\x1bc"
ALT_X = b"\x1bx"


def window(screen):
    return [screen.text(row, 25, 54) for row in range(12, 22)]


class ChatTest(CallerTest):
    def setUp(self):
        self.node = Node(baud="2400 BAUD,N,8,1")
        self.call_in()
        self.door.wait_for_text("Make Selection")

    def open_chat(self):
        self.door.send(ALT_C)
        self.door.wait_for_text(" Chat Window ")
        self.wait_for_text(" Chat Window ")

    def test_both_sides_type_into_the_same_window(self):
        sysop = self.door.console.screen
        self.open_chat()
        self.assertEqual(sysop.find(" Chat Window "), (12, 45))
        self.assertEqual(sysop.color(12, 46), (10, 7))
        self.types(b"hello")
        self.door.wait_for(lambda: "hello" in sysop.row_text(13), what="caller's text")
        self.door.send(b" Hi\r")
        self.door.wait_for(lambda: "hello Hi" in self.caller.row_text(13),
                           what="sysop's text on the caller's screen")
        self.types(b"there")
        self.door.wait_for(lambda: "there" in self.caller.row_text(14), what="next row")
        self.door.pump(0.2)
        self.assertEqual(window(sysop), window(self.caller))
        self.assertEqual(sysop.color(13, 26), (0, 7))   # the caller's in black
        self.assertEqual(sysop.color(13, 32), (14, 7))  # the sysop's in yellow
        self.types(ALT_X)  # only the sysop can close it
        self.door.pump(0.3)
        self.assertIsNotNone(sysop.find(" Chat Window "))
        self.door.send(ALT_X)
        self.door.wait_for(lambda: sysop.find(" Chat Window ") is None, what="chat closed")
        self.door.wait_for_text("Player Information")
        self.wait_for_text("Player Information")
        self.assertEqual(sysop.text(12, 45, 13), "─" * 13)
        # The panel the window covered comes back with the caller's values, before any game.
        self.door.pump(0.2)
        self.assertEqual(sysop.text(16, 59, 10), "JOHN SMITH")
        self.assertEqual(self.caller.text(16, 59, 10), "JOHN SMITH")
        self.types(b"q")
        self.wait_for_text("Are you Sure")
        self.types(b"y")
        self.assertEqual(self.door.wait_exit(), 0)

    def test_a_caller_who_hangs_up_ends_the_chat_and_the_visit(self):
        self.open_chat()
        self.types(b"bye")
        self.door.wait_for(lambda: "bye" in self.door.console.screen.row_text(13),
                           what="caller's text")
        self.door.lines = []  # the caller's line is gone
        os.close(self.call.master)
        self.assertEqual(self.door.wait_exit(), 0)  # no Alt-X from the sysop
        self.assertEqual(self.door.console.screen.find("The caller has hung up: carrier lost."),
                         (14, 26))
        with open(self.node.path("zandrel.log"), "rb") as log:
            self.assertEqual(log.read().count(b"carrier dropped!!"), 1)

    def test_caller_bytes_never_drive_the_sysops_terminal(self):
        sysop = self.door.console.screen
        self.open_chat()
        outside_before = [sysop.row_text(r) for r in list(range(1, 12)) + list(range(22, 26))]
        modes_before = set(sysop.mode)
        title_before = sysop.title
        raw_before = len(self.door.console.raw)
        self.types(bytes(range(256)))
        self.door.pump(1.0)
        new_output = self.door.console.raw[raw_before:]
        # Every escape the sysop's terminal got is one of the door's own color and cursor moves.
        for piece in new_output.split(b"\x1b")[1:]:
            self.assertEqual(piece[:1], b"[", piece[:10])
            final = next(c for c in piece[1:] if chr(c).isalpha())
            self.assertIn(chr(final), "HmDsu")
        self.assertNotIn(b"\x07", new_output)
        self.assertEqual(set(sysop.mode), modes_before)
        self.assertEqual(sysop.title, title_before)
        self.assertEqual([sysop.row_text(r) for r in list(range(1, 12)) + list(range(22, 26))],
                         outside_before)
        row, column = sysop.cursor_at()
        self.assertTrue(13 <= row <= 21 and 26 <= column <= 77, (row, column))
        self.door.send(ALT_X)
        self.door.wait_for_text("Player Information")


if __name__ == "__main__":
    unittest.main()
