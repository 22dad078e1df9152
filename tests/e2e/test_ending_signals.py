"""Every signal that would end the door ends the visit in order: the caller's terminal cooked
again as the host left it, exit code 0, and one block in zandrel.log that says how the visit
ended. A hang-up is a lost carrier even when the host sends SIGTERM right after it, as socat
does; any other signal is the host ending the visit. The caller is on standard I/O, as under
ENiGMA and Synchronet (the sysop's console is checked in test_door_startup)."""

import os
import signal
import sys
import termios
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import Program, Terminal  # noqa: E402
from door_session import DOOR, MENU_CAPTION, Node  # noqa: E402
from telnet_host import door32_lines  # noqa: E402

# What signal(7) says ends a program and a program can catch, less the faults a program
# raises itself and the two the door ignores (SIGPIPE, SIGXFSZ).
ENDING_SIGNALS = ["SIGTERM", "SIGINT", "SIGQUIT", "SIGUSR1", "SIGUSR2", "SIGALRM", "SIGVTALRM",
                  "SIGPROF", "SIGPOLL", "SIGPWR", "SIGXCPU", "SIGSTKFLT", "SIGRTMIN", "SIGRTMAX"]


def event_line(text):
    """An event line of the log: the text in the middle of 38 characters."""
    left = (38 - len(text)) // 2
    return (" " * left + text).ljust(38)


class EndingSignalTest(unittest.TestCase):
    def setUp(self):
        self.node = Node()
        self.door = None

    def tearDown(self):
        if self.door is not None and self.door.child.isalive():
            self.door.child.terminate(force=True)
        self.node.remove()

    def start(self):
        drop = self.node.path("DOOR32.SYS")
        with open(drop, "wb") as f:
            f.write(b"".join(line.encode("cp437") + b"\r\n" for line in door32_lines(-1)))
        if os.path.exists(self.node.path("zandrel.log")):
            os.remove(self.node.path("zandrel.log"))
        self.door = Program([DOOR, "1", "--stdio", "--dropfile", drop], self.node.dir)
        self.door.console = Terminal("cp437")
        self.door.wait_for_text(MENU_CAPTION, timeout=20.0)

    def log_blocks(self):
        with open(self.node.path("zandrel.log"), "rb") as f:
            lines = f.read().decode("cp437").split("\r\n")
        self.assertEqual(lines[-1], "", "the log ends with a whole line")
        self.assertEqual(len(lines[:-1]) % 5, 0, lines)
        return [lines[i:i + 5] for i in range(0, len(lines) - 1, 5)]

    def assert_ended_in_order(self, what):
        self.assertEqual(self.door.wait_exit(timeout=20.0), 0, what)
        lflag = self.door.final_settings[3]
        self.assertTrue(lflag & termios.ECHO and lflag & termios.ICANON and lflag & termios.ISIG,
                        "%s: the caller's terminal cooked again" % what)

    def test_each_signal_ends_the_visit_in_order_with_one_block(self):
        for name in ENDING_SIGNALS:
            with self.subTest(name):
                self.start()
                self.door.child.kill(getattr(signal, name))
                self.assert_ended_in_order(name)
                blocks = self.log_blocks()
                self.assertEqual(len(blocks), 1, blocks)
                shown = name if not name.startswith("SIGRTMAX") else \
                    "SIGRTMIN+%d" % (signal.SIGRTMAX - signal.SIGRTMIN)
                self.assertEqual(blocks[0][1], event_line("host ended the visit: " + shown))
                self.assertEqual(blocks[0][3], "           caller: Trial Caller")

    def test_a_hang_up_with_sigterm_right_after_it_is_a_lost_carrier(self):
        for moment, keys in (("at the menu", b""), ("while the ball rolls", b"s5")):
            with self.subTest(moment):
                self.start()
                if keys:
                    self.door.send(keys[:1])
                    self.door.wait_for(lambda: self.door.console.screen.text(22, 11, 1) == "O",
                                       what="the ball ready")
                    self.door.send(keys[1:])
                    self.door.pump(0.2)
                self.door.child.kill(signal.SIGHUP)
                self.door.child.kill(signal.SIGTERM)
                self.assert_ended_in_order(moment)
                blocks = self.log_blocks()
                self.assertEqual(len(blocks), 1, blocks)
                self.assertEqual(blocks[0][1], "          carrier dropped!!           ")
                self.assertEqual(blocks[0][3], "           by Trial Caller")


if __name__ == "__main__":
    unittest.main()
