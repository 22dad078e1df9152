"""Every way the door can fail to start, with a sysop's console on a terminal: exit code 2 and
exactly one line on standard error, where a BBS host logs it, whatever the console showed.
(Without a console the same lines are checked in test_bad_callers.)"""

import os
import pty
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import DOOR, Node  # noqa: E402

INVALID_NODE = ("Invalid Node number given on command line. Nodes 1 thru 9 Only are allowed!")


def run_with_console(node, args):
    """The door with standard input and output on a terminal nobody reads after the end, and
    standard error apart: (exit code, standard error)."""
    master, slave = pty.openpty()
    try:
        done = subprocess.Popen([DOOR] + list(args), cwd=node.dir, stdin=slave, stdout=slave,
                                stderr=subprocess.PIPE, start_new_session=True)
        os.close(slave)
        slave = -1
        # Read the console as a terminal would, so that the door never waits on it.
        while True:
            try:
                if not os.read(master, 65536):
                    break
            except OSError:
                break
        err = done.stderr.read().decode("cp437")
        done.stderr.close()
        return done.wait(timeout=20), err
    finally:
        if slave >= 0:
            os.close(slave)
        os.close(master)


class StartupFailureTest(unittest.TestCase):
    def setUp(self):
        self.node = Node()

    def tearDown(self):
        self.node.remove()

    def test_each_failure_exits_2_with_one_line_on_standard_error(self):
        remote = ["Test BBS", "SYSOP", "SYSOP", "COM1", "2400 BAUD,N,8,1", "0", "JOHN",
                  "SMITH", "Anytown", "1", "100", "60"]
        # (name, what to break, arguments, what the line says)
        cases = [
            ("node 0", None, ["0"], INVALID_NODE),
            ("node 10", None, ["10"], INVALID_NODE),
            ("node abc", None, ["abc"], INVALID_NODE),
            ("node 3x", None, ["3x"], INVALID_NODE),
            ("no configuration", None, ["7"],
             'Error #1..."Zandrel7.cfg" bad or missing! Please check for Zandrel7.cfg in the '
             'current path and/or run "Rulkcfg.exe" first.'),
            ("no drop file", "dorinfo1.def", ["1"],
             "Error #2 - %s/dorinfo1.def invalid or missing. Please check path given in "
             "Rulkcfg.exe" % self.node.dir),
            ("serial device missing", remote, ["1", "--device", "/dev/no-such-tty"],
             "/dev/no-such-tty: No such file or directory"),
            ("socket not open", None, ["1", "--socket", "987"],
             "the caller's socket 987 is not an open descriptor"),
        ]
        for name, broken, args, line in cases:
            with self.subTest(name):
                self.node.write_dorinfo("JOHN", "SMITH", "0 BAUD,N,8,1", "1", "60")
                if isinstance(broken, str):
                    os.remove(self.node.path(broken))
                elif broken is not None:
                    self.node.write("dorinfo1.def", broken)
                code, err = run_with_console(self.node, args)
                self.assertEqual(code, 2, err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.startswith("Zandrel: "), err)
                self.assertIn(line, err)
                self.assertFalse(os.path.exists(self.node.path("Zandrel.dat")))


if __name__ == "__main__":
    unittest.main()
