"""A sysop's console that nobody reads (a terminal on descriptors 0 and 1 whose other end is
never read) does not hold the visit: the caller on the socket keeps getting every screen, and a
hang-up ends the door at once, whatever the console does."""

import os
import pty
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import Node, door_on_socket, receive_until  # noqa: E402
from telnet_host import configure_door32_node  # noqa: E402

# Each visit to the high scores sends the scores and the whole lane screen again: a few
# kilobytes to the console each time, many times what a terminal's buffer holds in all.
ROUNDS = 40


class StuckConsoleTest(unittest.TestCase):
    def setUp(self):
        self.node = Node()
        configure_door32_node(self.node)
        self.master, slave = pty.openpty()
        # The door as a sysop starts it by hand, its console on this terminal.
        self.caller, self.door = door_on_socket(self.node, console=slave)
        os.close(slave)

    def tearDown(self):
        if self.door.poll() is None:
            self.door.kill()
            self.door.wait()
        self.door.stderr.close()
        self.caller.close()
        os.close(self.master)
        self.node.remove()

    def test_the_caller_is_answered_and_a_hang_up_ends_the_door(self):
        self.assertIn(b"Make Selection", receive_until(self.caller, b"Make Selection"))
        for round_number in range(ROUNDS):
            self.caller.sendall(b"h")
            self.assertIn(b"to Continue:", receive_until(self.caller, b"to Continue:"),
                          "high scores, round %d" % round_number)
            self.caller.sendall(b"\r")
            self.assertIn(b"Make Selection", receive_until(self.caller, b"Make Selection"),
                          "the menu again, round %d" % round_number)
        self.door.send_signal(signal.SIGHUP)
        self.assertEqual(self.door.wait(timeout=20), 0)
        self.assertEqual(self.door.stderr.read(), b"")
        with open(self.node.path("zandrel.log"), "rb") as log:
            self.assertIn(b"carrier dropped!!", log.read())


if __name__ == "__main__":
    unittest.main()
