"""A caller from a telnet BBS, end to end: a small host on the loopback address accepts
inetutils-telnet, negotiates as a BBS does, writes DOOR32.SYS (comm type 2, the socket's
number) and starts the door with the socket inherited. The caller's screen is telnet's output
read through pyte in code page 437; the sysop's console is a pseudo-terminal of its own."""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import DOOR, MENU_CAPTION, Node  # noqa: E402
from telnet_host import RawCall, TelnetCall, configure_door32_node  # noqa: E402

ALT_C = b"\x1bc"
CARRIER_LOSS = "carrier dropped!!"
# What only the sysop's console shows: the status rows.
SYSOP_ONLY = ("Alt-C", "Time Remaining", "ZANDREL ver 1.5", "Baud:")


def read_log(node):
    try:
        with open(node.path("zandrel.log"), "rb") as f:
            return f.read().decode("cp437")
    except FileNotFoundError:
        return ""


class TelnetCallerTest(unittest.TestCase):
    def setUp(self):
        # Configured for dorinfo1.def: the DOOR32.SYS named on the command line is read as such.
        self.node = Node()
        self.call = TelnetCall(DOOR, self.node)
        self.caller = self.call.caller.screen
        self.call.wait_for_caller_text(MENU_CAPTION)

    def tearDown(self):
        self.call.close()
        self.node.remove()

    def test_lane_menu_instructions_practice_and_quit(self):
        call, caller = self.call, self.caller
        self.assertEqual(caller.find("[S]tart Game"), (9, 48))
        self.assertEqual(caller.find("Make Selection")[0], 8)
        self.assertEqual(caller.text(17, 11, 1), "^", "lane marks")
        # The sysop's console has its status rows; none of it reaches the caller.
        call.wait_for(lambda: call.sysop.find("Alt-C") is not None, what="sysop's status line")
        for text in SYSOP_ONLY:
            self.assertIsNone(caller.find(text), text)
        self.assertIn("Trial Caller", call.sysop.row_text(25))

        call.caller.types(b"i")
        call.wait_for_caller_text("Welcome to Zandrel ver1.5")
        self.assertEqual(caller.text(22, 45, 15), " Press [Enter] ")
        for page_text in ("Once you have the ball placed", "As soon as you hit the Space Bar",
                          '"Practice Throws"'):
            call.caller.types(b"\r")  # telnet's Enter: one key, not two
            call.wait_for_caller_text(page_text)
        self.assertEqual(caller.text(18, 51, 1), "4")
        # A straight roll from the middle takes pins 1, 2, 3, 5 and 9.
        call.caller.types(b"5")
        call.wait_for(lambda: caller.text(18, 51, 1) == "3", what="the practice counter at 3")
        for text in SYSOP_ONLY:
            self.assertIsNone(caller.find(text), text)

        call.caller.types(b"  ")
        call.wait_for(lambda: caller.text(18, 51, 1) == "2", what="the practice counter at 2")
        call.caller.types(b"5")
        call.wait_for(lambda: caller.text(18, 51, 1) == "1", what="the practice counter at 1")
        call.caller.types(b"66 ")
        call.wait_for(lambda: caller.find("[S]tart Game") == (9, 48), timeout=30,
                      what="the menu back after practice")
        call.caller.types(b"q")
        call.wait_for_caller_text("Are you Sure")
        call.caller.types(b"y")
        self.assertEqual(call.wait_exit(), 0)
        self.assertTrue(call.caller_connection_closed(), "telnet saw the connection close")
        self.assertEqual(read_log(self.node), "", "an orderly end logs nothing")

    def test_a_0xff_in_chat_goes_both_ways(self):
        call, caller = self.call, self.caller
        call.door.send(ALT_C)
        call.wait_for_caller_text(" Chat Window ")
        raw_before = len(call.caller.terminal.raw)
        # telnet -8 sends the 0xFF as IAC IAC; the door echoes it back doubled, and telnet
        # shows one 0xFF byte (code page 437's blank at 0xFF) between the two letters.
        call.caller.types(b"a\xffb")
        call.wait_for(lambda: "b" in caller.row_text(13), what="the chat text echoed")
        self.assertIn("a\u00a0b", caller.row_text(13))
        echoed = call.caller.terminal.raw[raw_before:]
        self.assertEqual(echoed.count(b"\xff"), 1, echoed)
        call.wait_for(lambda: "a\u00a0b" in call.sysop.row_text(13), what="the sysop's chat")

    def test_hanging_up_ends_the_door_within_a_second_with_the_log_block(self):
        call = self.call
        call.wait_for(lambda: call.sysop.find("Alt-C") is not None, what="sysop's status line")
        call.caller.child.kill(signal.SIGKILL)
        hung_up = time.monotonic()
        while call.door_alive() and time.monotonic() - hung_up < 10:
            call.pump(0.01)
        ended_after = time.monotonic() - hung_up
        self.assertEqual(call.wait_exit(), 0)
        print("door ended %.3f s after the caller hung up" % ended_after, file=sys.stderr)
        # One second is the bound; the slack is for a loaded two-core machine.
        self.assertLess(ended_after, 3.0)
        log = read_log(self.node)
        self.assertIn(CARRIER_LOSS, log)
        self.assertIn("by Trial Caller", log)
        # The sysop's terminal is left below the door's screen in plain colors, not in the
        # middle of the lane in the last color used.
        call.door.pump(0.2)
        self.assertEqual(call.sysop.cursor_at(), (25, 1))
        self.assertEqual(call.sysop.cursor.attrs.fg, "default")


class TelnetCallerWithoutConsoleTest(unittest.TestCase):
    """A host that starts the door with standard output on a pipe: no sysop console, and not
    a byte of it on that pipe."""

    def setUp(self):
        self.node = Node()
        self.call = TelnetCall(DOOR, self.node, console=False)

    def tearDown(self):
        self.call.close()
        self.node.remove()

    def test_the_game_runs_and_nothing_goes_to_standard_output(self):
        call = self.call
        call.wait_for_caller_text(MENU_CAPTION)
        for text in SYSOP_ONLY:
            self.assertIsNone(call.caller.screen.find(text), text)
        call.caller.types(b"q")
        call.wait_for_caller_text("Are you Sure")
        call.caller.types(b"y")
        self.assertEqual(call.wait_exit(), 0)
        self.assertEqual(call.stdout, b"")
        self.assertTrue(call.caller_connection_closed())


class DecodedRelayTest(unittest.TestCase):
    """A host that hands over a relay socket whose bytes it has decoded already (Synchronet's
    socket doors): a 0xFF the caller types arrives alone, not doubled."""

    def setUp(self):
        self.node = Node()
        configure_door32_node(self.node)
        self.call = RawCall(DOOR, self.node)

    def tearDown(self):
        self.call.close()
        self.node.remove()

    def test_a_lone_0xff_then_h_shows_the_high_scores(self):
        self.call.wait_for_text(MENU_CAPTION)
        self.call.types(b"\xffh")
        self.call.wait_for_text("Zandrel High Scores")


if __name__ == "__main__":
    unittest.main()
