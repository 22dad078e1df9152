"""A sysop's console that nobody reads (a terminal on descriptors 0 and 1 whose other end is
never read) does not hold the visit: the caller on the socket keeps getting every screen, and a
hang-up ends the door at once, whatever the console does."""

import os
import pty
import signal
import socket
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import DOOR, Node  # noqa: E402
from telnet_host import Listener, configure_door32_node, door32_lines  # noqa: E402

# Each visit to the high scores sends the scores and the whole lane screen again: a few
# kilobytes to the console each time, many times what a terminal's buffer holds in all.
ROUNDS = 40


def receive_until(caller, text, timeout=30.0):
    received, end = b"", time.time() + timeout
    caller.settimeout(0.5)
    while text not in received and time.time() < end:
        try:
            data = caller.recv(65536)
        except socket.timeout:
            continue
        if not data:
            break
        received += data
    return received


class StuckConsoleTest(unittest.TestCase):
    def setUp(self):
        self.node = Node()
        configure_door32_node(self.node)
        self.master, slave = pty.openpty()
        listener = Listener()
        self.caller = socket.create_connection(("127.0.0.1", listener.port))
        conn = listener.accept(negotiate=False)
        self.node.write("door32.sys", door32_lines(conn.fileno()))
        # The door as a sysop starts it by hand, its console on this terminal.
        self.door = subprocess.Popen([DOOR, "1"], cwd=self.node.dir, stdin=slave, stdout=slave,
                                     stderr=subprocess.PIPE, pass_fds=(conn.fileno(),),
                                     start_new_session=True)
        os.close(slave)
        conn.close()
        listener.close()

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
