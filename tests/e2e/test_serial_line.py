"""Remote sessions: the door's console on one pseudo-terminal, the caller's line on another
named with --device, each read through its own terminal emulator."""

import fcntl
import os
import select
import signal
import struct
import sys
import termios
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import (ARE_YOU_SURE, MENU_CAPTION, Node, open_caller_line,  # noqa: E402
                          start_door)

ANSI_QUESTION = "Can you see these colors?"
CARRIER_DROPPED = b"          carrier dropped!!           "

# struct termios2 on x86-64: four flag words, the line discipline, 19 control characters and
# the two rates as numbers.
TERMIOS2 = struct.Struct("<4IB19s2I")
TCGETS2 = 0x80000000 | (TERMIOS2.size << 16) | (ord("T") << 8) | 0x2A


def line_rate(fd):
    """The tty's output rate in bits per second, also for rates outside the B constants."""
    return TERMIOS2.unpack(fcntl.ioctl(fd, TCGETS2, bytes(TERMIOS2.size)))[-1]


def cells(screen, rows):
    """Every character of the rows with its colors, as one comparable list."""
    return [(r, c, ch.data, ch.fg, ch.bg, ch.bold)
            for r in rows for c, ch in ((c, screen.buffer[r - 1][c]) for c in range(80))]


class SerialLineTest(unittest.TestCase):
    def setUp(self):
        self.node = Node(baud="2400 BAUD,N,8,1")
        self.path, self.master, self.slave = open_caller_line()
        # The line as a getty might have left it: cooked, echoing, 1200 bps, hang up on close.
        attrs = termios.tcgetattr(self.slave)
        attrs[2] |= termios.HUPCL
        attrs[3] |= termios.ICANON | termios.ECHO
        attrs[4] = attrs[5] = termios.B1200
        termios.tcsetattr(self.slave, termios.TCSANOW, attrs)
        self.found = termios.tcgetattr(self.slave)
        self.door = None

    def tearDown(self):
        if self.door is not None and self.door.child.isalive():
            self.door.child.terminate(force=True)
        for fd in (self.master, self.slave):
            if fd is not None:
                try:
                    os.close(fd)
                except OSError:
                    pass
        self.node.remove()

    def start_at_ansi_test(self):
        """A caller said to lack colors is asked first: the earliest key wait, and one that
        needs no game screens."""
        self.node.write_dorinfo("JOHN", "SMITH", "2400 BAUD,N,8,1", "0", "60")
        door = self.start()
        self.wait_for_caller(ANSI_QUESTION)
        return door

    def start_at_menu(self):
        door = self.start()
        self.wait_for_caller(MENU_CAPTION)
        return door

    def start(self, args=(), env=None):
        self.door = start_door(self.node, ["1", "--device", self.path] + list(args), env=env,
                               line=(self.path, self.master))
        return self.door

    def caller_types(self, keys):
        os.write(self.master, keys.encode("cp437"))

    def hang_up(self):
        self.door.lines = [(fd, t) for fd, t in self.door.lines if fd != self.master]
        os.close(self.master)
        self.master = None

    def end(self, timeout=10.0):
        """Waits for the door to end and takes the rest of what it sent down the line (the
        harness stops reading every side once the console closes)."""
        code = self.door.wait_exit(timeout)
        while select.select([self.master], [], [], 0.2)[0]:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                break
            if not data:
                break
            self.door.caller.feed(data)
        return code

    def wait_for_caller(self, text):
        self.door.wait_for_text(text, terminal=self.door.caller)

    def log_blocks(self):
        try:
            with open(self.node.path("zandrel.log"), "rb") as log:
                lines = log.read().split(b"\r\n")
        except FileNotFoundError:
            return []
        self.assertEqual(lines[-1], b"", "log ends with a full line")
        lines = lines[:-1]
        self.assertEqual(len(lines) % 5, 0, "whole five-line blocks")
        return [lines[i:i + 5] for i in range(0, len(lines), 5)]

    def assert_one_carrier_block(self):
        blocks = self.log_blocks()
        self.assertEqual(len(blocks), 1, blocks)
        self.assertEqual(blocks[0][0], b"  Zandrel On-Line Game error checking  ")
        self.assertEqual(blocks[0][1], CARRIER_DROPPED)
        self.assertEqual(blocks[0][3], b"           by JOHN SMITH")

    def assert_line_restored(self):
        self.assertEqual(termios.tcgetattr(self.slave), self.found)

    def assert_caller_sees_the_console(self):
        door = self.door
        door.pump(0.3)
        # Rows 24-25 are the sysop's status line, which the caller never gets.
        self.assertEqual(cells(door.caller.screen, range(1, 24)),
                         cells(door.console.screen, range(1, 24)),
                         "caller:\n%s\nconsole:\n%s" % (door.caller.screen.dump(),
                                                        door.console.screen.dump()))
        self.assertIsNone(door.caller.screen.find("Current Player"))

    def test_caller_plays_the_menu_over_the_line_and_quits(self):
        door = self.start_at_menu()
        door.wait_for_text("Current Player")
        self.assert_caller_sees_the_console()
        self.assertEqual(line_rate(self.slave), 2400)
        attrs = termios.tcgetattr(self.slave)
        self.assertFalse(attrs[3] & (termios.ICANON | termios.ECHO), "raw while in use")
        self.assertFalse(attrs[2] & termios.HUPCL, "closing must not drop DTR")

        self.caller_types("q")
        self.wait_for_caller(ARE_YOU_SURE)
        self.assert_caller_sees_the_console()
        self.caller_types("n")
        self.wait_for_caller(MENU_CAPTION)
        self.caller_types("Q")
        self.wait_for_caller(ARE_YOU_SURE)
        self.caller_types("Y")
        self.assertEqual(self.end(), 0)
        self.assert_caller_sees_the_console()
        self.assertIsNone(door.caller.screen.find("Make Selection"), "screen cleared")
        self.assertEqual(self.log_blocks(), [])
        self.assert_line_restored()
        self.assertEqual(line_rate(self.slave), 1200)

    def test_caller_answers_the_ansi_test_over_the_line(self):
        door = self.start_at_ansi_test()
        self.assert_caller_sees_the_console()
        self.assertEqual(door.caller.screen.color(4, 30), (12, 0))
        self.caller_types("x")  # not an answer
        door.pump(0.2)
        self.assertTrue(door.child.isalive())
        self.caller_types("n")
        self.assertEqual(self.end(), 0)
        self.assertEqual(self.log_blocks(), [])
        self.assert_line_restored()

    def test_caller_hanging_up_at_the_menu_leaves_one_log_block(self):
        door = self.start_at_menu()
        self.hang_up()
        self.assertEqual(door.wait_exit(), 0)
        self.assert_one_carrier_block()
        self.assertTrue(door.final_settings[3] & termios.ICANON, "console restored")

    def test_hangup_signal_is_a_lost_carrier(self):
        door = self.start_at_menu()
        door.child.kill(signal.SIGHUP)
        self.assertEqual(self.end(), 0)
        self.assert_one_carrier_block()
        self.assert_line_restored()

    def test_terminate_signal_ends_in_order_and_says_the_host_ended_the_visit(self):
        door = self.start_at_menu()
        door.child.kill(signal.SIGTERM)
        self.assertEqual(self.end(), 0)
        blocks = self.log_blocks()
        self.assertEqual(len(blocks), 1, blocks)
        self.assertEqual(blocks[0][1], b"    host ended the visit: SIGTERM     ")
        self.assertEqual(blocks[0][3], b"           caller: JOHN SMITH")
        self.assert_line_restored()

    def test_silent_caller_is_disconnected_and_the_line_restored(self):
        # Sixty times faster clocks: five idle minutes take five seconds.
        door = self.start(env={"FAKETIME": "+0 x60"})
        self.wait_for_caller(MENU_CAPTION)
        self.assertEqual(self.end(60), 0)
        # Shown for three fast seconds before the screen is cleared: look in what was sent.
        self.assertIn(b"Disconnected due to Inactivity", door.caller.raw)
        self.assertEqual(self.log_blocks(), [])
        self.assert_line_restored()

    def test_line_speed_follows_the_node_and_the_caller(self):
        cases = [("NO", "2400 BAUD,N,8,1", 2400),
                 ("NO", "14400 BAUD,N,8,1", 14400),
                 ("38400", "2400 BAUD,N,8,1", 38400),
                 ("9600", "14400 BAUD,N,8,1", 9600)]
        for locked, baud, rate in cases:
            with self.subTest(locked=locked, baud=baud):
                self.node.write_config("1", locked=locked)
                self.node.write_dorinfo("JOHN", "SMITH", baud, "0", "60")
                door = self.start()
                self.wait_for_caller(ANSI_QUESTION)
                self.assertEqual(line_rate(self.slave), rate)
                self.caller_types("N")
                self.assertEqual(self.end(), 0)
                self.assert_line_restored()

    def test_local_session_leaves_the_line_alone(self):
        self.node.write_dorinfo("JOHN", "SMITH", "0 BAUD,N,8,1", "0", "60")
        door = self.start()
        door.wait_for_text(ANSI_QUESTION)
        door.send("n")
        self.assertEqual(self.end(), 0)
        self.assertEqual(door.caller.raw, b"")
        self.assert_line_restored()

    def test_device_that_is_no_line_is_reported_not_taken_for_a_hang_up(self):
        self.node.write_dorinfo("JOHN", "SMITH", "2400 BAUD,N,8,1", "0", "60")
        for device, error in [("/nonexistent/ttyS9", "No such file or directory"),
                              ("/dev/null", "Inappropriate ioctl for device"),
                              (self.node.dir, "Is a directory")]:
            with self.subTest(device=device):
                if os.path.exists(self.node.path("zandrel.log")):
                    os.remove(self.node.path("zandrel.log"))
                door = start_door(self.node, ["1", "--device", device])
                self.assertEqual(door.wait_exit(), 2)
                self.assertIsNotNone(door.console.screen.find("Zandrel: %s: %s" % (device, error)))
                with open(self.node.path("zandrel.log"), "rb") as f:
                    log = f.read().decode("cp437")
                self.assertIn("Serial port will not open!", log)
                self.assertIn("%s: %s" % (device, error), log)
                self.assertNotIn("carrier dropped", log)
                self.assertIsNone(door.console.screen.find("Make Selection"))
                self.assertIsNone(door.console.screen.find(ANSI_QUESTION))


if __name__ == "__main__":
    unittest.main()
