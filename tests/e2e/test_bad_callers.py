"""Bad input from a host or a caller: a DOOR32.SYS that is short, names no number or no
socket, a socket that closes during the first screen, a caller who floods telnet commands.
Each ends in one clear line on standard error or in a plain lost carrier, never in a hang, a
spin or a crash, and the player file stays as it was."""

import os
import socket
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import DOOR, Node, door_on_socket, receive_until  # noqa: E402
from telnet_host import configure_door32_node, door32_lines, flood, wait_until_read  # noqa: E402

PLAYER_FILE = "Zandrel.dat"


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class BadDoor32Test(unittest.TestCase):
    def setUp(self):
        self.node = Node()
        configure_door32_node(self.node)

    def tearDown(self):
        self.node.remove()

    def run_door(self, lines, args=(), pass_fds=()):
        self.node.write("door32.sys", lines)
        return subprocess.run([DOOR, "1"] + list(args), cwd=self.node.dir,
                               stdin=subprocess.DEVNULL, capture_output=True, timeout=20,
                               pass_fds=pass_fds)

    def test_each_bad_file_is_one_line_on_stderr_and_exit_2(self):
        read_end, write_end = os.pipe()
        cases = [
            ("short file", ["2"], "line 2"),
            ("empty file", [], "line 1"),
            ("handle not a number", door32_lines("five"), "line 2"),
            ("comm type not known", ["7"] + door32_lines(5)[1:], "line 1"),
            ("standard I/O without --stdio", door32_lines(-1), "--stdio"),
            ("handle not open", door32_lines(987), "987"),
            ("handle a pipe, not a socket", door32_lines(read_end), "socket"),
        ]
        try:
            for name, lines, mentioned in cases:
                with self.subTest(name):
                    done = self.run_door(lines, pass_fds=(read_end,))
                    self.assertEqual(done.returncode, 2, done.stderr)
                    err = done.stderr.decode()
                    self.assertEqual(err.count("\n"), 1, err)
                    self.assertIn(mentioned, err)
                    self.assertEqual(done.stdout, b"", "nothing on the sysop's screen")
                    self.assertFalse(os.path.exists(self.node.path(PLAYER_FILE)))
        finally:
            os.close(read_end)
            os.close(write_end)

    def test_bad_socket_option(self):
        for value in ("x", "-3", ""):
            with self.subTest(value):
                done = subprocess.run([DOOR, "1", "--socket", value], cwd=self.node.dir,
                                      capture_output=True, timeout=20)
                self.assertEqual(done.returncode, 2)
                self.assertIn(b"--socket", done.stderr)

    def test_start_up_errors_reach_the_host_when_no_sysop_watches(self):
        """With no console the start-up errors go to standard error, where a host logs them,
        and the exit code says the door did not start."""
        caller, door_end = socket.socketpair()
        try:
            cases = [
                ("no configuration", "7", 'Error #1..."Zandrel7.cfg" bad or missing! Please '
                 'check for Zandrel7.cfg in the current path and/or run "Rulkcfg.exe" first.'),
                ("no drop file", "1", "Error #2 - %s/door32.sys invalid or missing. Please "
                 "check path given in Rulkcfg.exe" % self.node.dir),
            ]
            for name, node, line in cases:
                with self.subTest(name):
                    done = subprocess.run(
                        [DOOR, node, "--socket", str(door_end.fileno())], cwd=self.node.dir,
                        stdin=subprocess.DEVNULL, capture_output=True, timeout=20,
                        pass_fds=(door_end.fileno(),))
                    self.assertEqual(done.returncode, 2, done.stderr)
                    self.assertEqual(done.stderr.decode(), "Zandrel: %s\n" % line)
                    self.assertEqual(done.stdout, b"")
        finally:
            caller.close()
            door_end.close()


class LineClosedAtStartTest(unittest.TestCase):
    """A host that starts the door with the caller's descriptor already closed: one line on
    standard error and exit 2, at once, never a door that runs on without a caller."""

    def setUp(self):
        self.node = Node()
        configure_door32_node(self.node)
        self.node.write("door32.sys", door32_lines(-1))

    def tearDown(self):
        self.node.remove()

    def test_each_closed_descriptor(self):
        cases = [
            ("standard input closed", ["--stdio"], 0, "standard input"),
            ("standard output closed", ["--stdio"], 1, "standard output"),
            ("socket on a closed standard input", ["--socket", "0"], 0, "socket 0"),
        ]
        for name, args, closed, mentioned in cases:
            with self.subTest(name):
                done = subprocess.run([DOOR, "1"] + args, cwd=self.node.dir,
                                      stdin=subprocess.DEVNULL, capture_output=True, timeout=20,
                                      preexec_fn=lambda fd=closed: os.close(fd))
                self.assertEqual(done.returncode, 2, done.stderr)
                err = done.stderr.decode()
                self.assertEqual(err.count("\n"), 1, err)
                self.assertIn(mentioned, err)
                self.assertFalse(os.path.exists(self.node.path(PLAYER_FILE)))


class BadCallerTest(unittest.TestCase):
    def setUp(self):
        self.node = Node()
        configure_door32_node(self.node)
        # A player file from an earlier visit, which nothing here may change.
        caller, door = door_on_socket(self.node)
        receive_until(caller, b"Make Selection")
        caller.sendall(b"qy")
        door.wait(timeout=20)
        door.stderr.close()
        caller.close()
        self.player_file = self.read_player_file()

    def tearDown(self):
        self.node.remove()

    def read_player_file(self):
        with open(self.node.path(PLAYER_FILE), "rb") as f:
            return f.read()

    def read_log(self):
        with open(self.node.path("zandrel.log"), "rb") as f:
            return f.read()

    def test_socket_closed_during_the_first_screen(self):
        caller, door = door_on_socket(self.node)
        caller.recv(16)  # the first screen has started
        caller.close()
        self.assertEqual(door.wait(timeout=20), 0)
        self.assertEqual(door.stderr.read(), b"")
        door.stderr.close()
        self.assertIn(b"carrier dropped!!", self.read_log())
        self.assertEqual(self.read_player_file(), self.player_file)

    def test_a_flood_of_random_bytes_gives_no_key_and_the_key_after_it_is_answered(self):
        caller, door = door_on_socket(self.node)
        self.assertIn(b"Make Selection", receive_until(caller, b"Make Selection"))
        before = cpu_seconds(door.pid)
        sent = flood(caller, 2.0)
        wait_until_read(caller)
        print("a flood of %d bytes in 2 s took %.2f s of the door's CPU"
              % (sent, cpu_seconds(door.pid) - before), file=sys.stderr)
        caller.sendall(b"h")
        self.assertIn(b"High Scores", receive_until(caller, b"High Scores"),
                      "the key after the flood is answered")
        caller.close()
        self.assertEqual(door.wait(timeout=20), 0)
        door.stderr.close()
        self.assertEqual(self.read_player_file(), self.player_file, "no game, no change")

    def test_a_flood_of_telnet_commands_gives_no_key_and_no_spin(self):
        caller, door = door_on_socket(self.node)
        self.assertIn(b"Make Selection", receive_until(caller, b"Make Selection"))
        flood = b"\xff\xfd\x01\xff\xf1\xff\xfa\x18\x00xterm\xff\xf0" * 50000
        before = cpu_seconds(door.pid)
        caller.sendall(flood + b"q")
        self.assertIn(b"Are you Sure", receive_until(caller, b"Are you Sure"),
                      "the key after the flood still arrives")
        flood_cpu = cpu_seconds(door.pid) - before
        time.sleep(0.5)
        idle_from = cpu_seconds(door.pid)
        time.sleep(1.0)
        self.assertLess(cpu_seconds(door.pid) - idle_from, 0.2, "no spin after the flood")
        print("a flood of %d bytes took %.2f s of the door's CPU" % (len(flood), flood_cpu),
              file=sys.stderr)
        # Commands only, then the caller goes: a plain lost carrier.
        caller.sendall(b"\xff\xf1" * 100000)
        caller.close()
        self.assertEqual(door.wait(timeout=20), 0)
        self.assertEqual(door.stderr.read(), b"")
        door.stderr.close()
        self.assertIn(b"carrier dropped!!", self.read_log())
        self.assertEqual(self.read_player_file(), self.player_file, "no game, no change")


if __name__ == "__main__":
    unittest.main()
