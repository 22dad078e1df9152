"""No BBS at all: the door as the telnet server, started the way the package's systemd socket
unit pair says, and a stock telnet client (inetutils-telnet, no options) playing through it.

The units are taken from an install of the build into a scratch prefix (`cmake --install`),
as shipped. systemd itself does not run here, so the test does what it would do for
`zandrel.socket` (Accept=yes) and `zandrel@.service`: it listens on the socket unit's address
(on a free port instead of 2323), and for each connection makes the state directory, changes
into the working directory and runs ExecStartPre and then ExecStart with the connection as
standard input and output (StandardInput=socket)."""

import configparser
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import build_dir  # noqa: E402
from door_session import MENU_CAPTION  # noqa: E402
from telnet_host import Listener, TelnetCaller  # noqa: E402

UNIT_DIR = os.path.join("lib", "systemd", "system")


def read_unit(path):
    unit = configparser.ConfigParser(strict=False, interpolation=None)
    unit.optionxform = str
    with open(path, encoding="utf-8") as f:
        unit.read_string(f.read())
    return unit


class SocketUnit:
    """What systemd does for one connection to the socket unit."""

    def __init__(self, prefix, state):
        self.socket_unit = read_unit(os.path.join(prefix, UNIT_DIR, "zandrel.socket"))
        self.service = read_unit(os.path.join(prefix, UNIT_DIR, "zandrel@.service"))["Service"]
        self.state = state
        self.listener = Listener()

    def expanded(self, text):
        return text.replace("%S", self.state)

    def start_one(self):
        """Accepts the next connection and starts the service on it; the door's process."""
        conn = self.listener.accept(negotiate=False)
        service = self.service
        os.makedirs(os.path.join(self.state, service["StateDirectory"]), exist_ok=True)
        cwd = self.expanded(service["WorkingDirectory"])
        streams = dict(cwd=cwd, stdin=conn.fileno(), stdout=conn.fileno(),
                       stderr=subprocess.PIPE, env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"})
        prepared = subprocess.run(shlex.split(self.expanded(service["ExecStartPre"])),
                                  timeout=60, **streams)
        if prepared.returncode != 0:
            raise AssertionError("ExecStartPre failed: %s" % prepared.stderr.decode())
        door = subprocess.Popen(shlex.split(self.expanded(service["ExecStart"])), **streams)
        conn.close()
        return door

    def close(self):
        self.listener.close()


class TelnetServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="zandrel-telnet-server-")
        cls.prefix = os.path.join(cls.scratch, "prefix")
        subprocess.run(["cmake", "--install", os.path.abspath(build_dir()), "--prefix",
                        cls.prefix], check=True, capture_output=True, timeout=300)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        # Short, as /var/lib is: the drop file's path in the node's configuration holds 50
        # characters.
        self.state = tempfile.mkdtemp(prefix="zt-")
        self.unit = SocketUnit(self.prefix, self.state)
        self.callers, self.doors = [], []

    def tearDown(self):
        for caller in self.callers:
            caller.close()
        for door in self.doors:
            if door.poll() is None:
                door.kill()
            door.wait()
            door.stderr.close()
        self.unit.close()
        shutil.rmtree(self.state, ignore_errors=True)

    def call(self):
        caller = TelnetCaller(self.unit.listener.port, "utf-8", options=())
        self.callers.append(caller)
        self.doors.append(self.unit.start_one())
        return caller, self.doors[-1]

    def door_errors(self, door):
        return door.stderr.read().decode() if door.poll() is not None else "(running)"


    def test_the_units_listen_on_loopback_one_door_per_connection(self):
        socket_section = self.unit.socket_unit["Socket"]
        self.assertEqual(socket_section["ListenStream"], "127.0.0.1:2323")
        self.assertEqual(socket_section["Accept"], "yes")
        service = self.unit.service
        self.assertEqual(service["StandardInput"], "socket")
        self.assertEqual(service["DynamicUser"], "yes")
        door = shlex.split(service["ExecStart"])
        self.assertEqual(door[0], os.path.join(self.prefix, "games", "Zandrel"))
        self.assertIn("--telnet", door)

    def test_a_stock_telnet_client_plays_every_key_at_once(self):
        caller, door = self.call()
        try:
            caller.wait_for_text(MENU_CAPTION)
        except AssertionError:
            raise AssertionError("the door's standard error: " + self.door_errors(door))
        # Keys without Enter: the client left line mode; UTF-8 boxes came whole.
        caller.types(b"i")
        caller.wait_for_text("Welcome to Zandrel ver1.5")
        for page_text in ("Once you have the ball placed", "As soon as you hit the Space Bar",
                          '"Practice Throws"'):
            caller.types(b"\r")
            caller.wait_for_text(page_text)
        screen = caller.screen
        self.assertEqual(screen.text(18, 51, 1), "4")
        caller.types(b"5")
        caller.wait_for(lambda: screen.text(18, 51, 1) == "3", what="the practice counter at 3")
        caller.types(b"  ")  # the curve bar started and stopped with the space bar
        caller.wait_for(lambda: screen.text(18, 51, 1) == "2", what="the practice counter at 2")
        self.assertNotIn("\ufffd", screen.dump())
        # The node was made on the first call; a second caller finds it as it was.
        node = os.path.join(self.state, self.unit.service["StateDirectory"])
        config = os.path.join(node, "zandrel1.cfg")
        with open(config, "rb") as f:
            made = f.read()
        os.utime(config, (0, 0))
        second, second_door = self.call()
        second.wait_for_text(MENU_CAPTION)
        self.assertEqual(os.stat(config).st_mtime, 0)
        with open(config, "rb") as f:
            self.assertEqual(f.read(), made)
        second.types(b"q")
        second.wait_for_text("Are you Sure")
        second.types(b"y")
        self.assertEqual(second_door.wait(timeout=20), 0, second_door.stderr.read())
        # The first caller hangs up: the door ends as on a lost carrier.
        caller.close()
        self.assertEqual(door.wait(timeout=20), 0)
        with open(os.path.join(node, "zandrel.log"), "rb") as f:
            log = f.read()
        self.assertIn(b"carrier dropped!!", log)
        self.assertIn(b"TELNET CALLER", log)


if __name__ == "__main__":
    unittest.main()
