"""A caller on standard I/O, as ENiGMA's `io: stdio` and Synchronet's standard I/O doors start
the door: descriptors 0, 1 and 2 one pseudo-terminal, left cooked (echo, whole lines, CR made
LF, LF sent as CR LF), the door a session leader on it, DOOR32.SYS with comm type 2 and handle
-1 named on the command line, exactly as the sysop guide sets both up (ENiGMA: args
["{node}", "--stdio", "--dropfile", "{dropFilePath}"]; Synchronet: `%# --stdio --dropfile %f`).
The pseudo-terminal's output is the caller's screen."""

import os
import signal
import sys
import termios
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import Program, Terminal  # noqa: E402
from door_session import DOOR, MENU_CAPTION, Node  # noqa: E402
from telnet_host import door32_lines  # noqa: E402

SYSOP_ONLY = ("Alt-C", "Time Remaining", "ZANDREL ver 1.5", "Baud:")


class StdioCallerTest(unittest.TestCase):
    def start(self, extra=(), encoding="cp437"):
        self.node = Node()
        drop_dir = os.path.join(self.node.dir, "drop")
        os.mkdir(drop_dir)
        self.drop = os.path.join(drop_dir, "DOOR32.SYS")
        with open(self.drop, "wb") as f:
            f.write(b"".join(line.encode("cp437") + b"\r\n" for line in door32_lines(-1)))
        self.door = Program([DOOR, "1", "--stdio", "--dropfile", self.drop] + list(extra),
                            self.node.dir)
        # The pseudo-terminal is the caller's: its bytes are the caller's stream.
        self.door.console = Terminal(encoding)
        self.caller = self.door.console.screen
        self.door.wait_for_text(MENU_CAPTION)

    def tearDown(self):
        if self.door.child.isalive():
            self.door.child.terminate(force=True)
        self.node.remove()

    def assert_ends_by_itself(self, what):
        """The door ends after `what` with no further key from the caller; how long it took is
        printed as a measurement, not asserted."""
        sent = time.monotonic()
        while self.door.child.isalive() and time.monotonic() - sent < 60:
            self.door.pump(0.01)
        self.assertFalse(self.door.child.isalive(), "the door waited on after " + what)
        print("door ended %.3f s after %s" % (time.monotonic() - sent, what), file=sys.stderr)
        self.assertEqual(self.door.wait_exit(), 0)

    def read_log(self):
        try:
            with open(self.node.path("zandrel.log"), "rb") as f:
                return f.read().decode("cp437")
        except FileNotFoundError:
            return ""

    def test_keys_are_not_echoed_enter_is_one_key_and_no_sysop_text(self):
        self.start()
        for text in SYSOP_ONLY:
            self.assertIsNone(self.caller.find(text), text)
        before = len(self.door.console.raw)
        self.door.send(b"xzw")  # no menu answer: the door says nothing, the terminal neither
        self.door.pump(0.5)
        self.assertEqual(self.door.console.raw[before:], b"")

        self.door.send(b"i")
        self.door.wait_for_text("Welcome to Zandrel ver1.5")
        self.door.send(b"\r\x00")  # a telnet client's Enter, passed on by the host
        self.door.wait_for_text("Once you have the ball placed")
        self.door.send(b"\r\x00")
        self.door.wait_for_text("As soon as you hit the Space Bar")
        # The door's CR LF reached the caller as written: no LF turned into CR LF.
        self.assertNotIn(b"\r\r\n", self.door.console.raw)
        self.door.send(b"\r\x00")
        self.door.wait_for_text('"Practice Throws"')
        # Ctrl-C is a key like any other, not a signal that ends the door.
        self.door.send(b"\x03")
        self.door.pump(0.3)
        self.assertTrue(self.door.child.isalive())
        for text in SYSOP_ONLY:
            self.assertIsNone(self.caller.find(text), text)

    def test_sighup_ends_the_visit_like_carrier_loss(self):
        self.start()
        self.door.send(b"i")
        self.door.wait_for_text("Welcome to Zandrel ver1.5")
        self.door.child.kill(signal.SIGHUP)
        self.assert_ends_by_itself("SIGHUP")
        log = self.read_log()
        self.assertIn("carrier dropped!!", log)
        self.assertIn("by Trial Caller", log)

    def test_sighup_during_an_animation(self):
        self.start()
        self.door.send(b"s")
        self.door.wait_for(lambda: self.caller.find("Frame") is not None
                           or self.caller.text(22, 11, 1) == "O", what="the game screen")
        self.door.send(b"5")  # the ball rolls: pauses between its steps
        self.door.pump(0.2)
        self.door.child.kill(signal.SIGHUP)
        self.assert_ends_by_itself("SIGHUP mid-roll")
        self.assertIn("carrier dropped!!", self.read_log())

    def test_utf8_caller_sees_the_box_characters(self):
        self.start(["--utf8"], encoding="utf-8")
        self.assertEqual(self.caller.find("Make Selection")[0], 8)
        self.assertIsNotNone(self.caller.find(MENU_CAPTION))
        self.assertNotIn("\ufffd", self.caller.dump())
        self.door.send(b"q")
        self.door.wait_for_text("Are you Sure")
        self.door.send(b"y")
        self.assertEqual(self.door.wait_exit(), 0)
        # The caller's terminal is cooked again, as the host left it (pexpect's default).
        lflag = self.door.final_settings[3]
        self.assertTrue(lflag & termios.ECHO and lflag & termios.ICANON and lflag & termios.ISIG)


if __name__ == "__main__":
    unittest.main()
