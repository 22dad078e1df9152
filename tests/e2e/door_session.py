"""Starting the real door in a scratch folder for end-to-end tests, and what those tests share:
the texts and cells they look for, the player file's records, a caller on a line of their own."""

import os
import shutil
import socket
import subprocess
import sysconfig
import tempfile
import time
import unittest

from ansi_terminal import Program, Terminal, build_dir
from telnet_host import Listener, door32_lines

SOURCE = os.environ.get("ZANDREL_SOURCE", os.path.join(os.path.dirname(__file__), "..", ".."))
DOOR = os.path.abspath(os.path.join(build_dir(), "door", "Zandrel"))

MENU_CAPTION = "───── Make Selection ─────"
ARE_YOU_SURE = "─── Are you Sure [Y/n] ───"
# The screen cell of each pin on the lane, as (row, column) by pin number.
PIN_CELLS = {1: (5, 11), 2: (4, 9), 3: (4, 13), 4: (3, 7), 5: (3, 11),
             6: (3, 15), 7: (2, 5), 8: (2, 9), 9: (2, 13), 10: (2, 17)}
# The fields of a Zandrel.dat record in order, each a length byte and this many bytes.
PLAYER_FIELDS = [("name", 25), ("date", 10), ("total", 6), ("high", 3), ("average", 3),
                 ("days", 31), ("games", 2)]
PLAYER_RECORD_SIZE = 87


def pins_standing(screen):
    return {pin for pin, (row, col) in PIN_CELLS.items() if screen.text(row, col, 1) == "o"}


def player_record(name, date, total, high, average, days, games):
    """One record of Zandrel.dat, written by hand."""
    data = b""
    for text, (_, capacity) in zip((name, date, total, high, average, days, games),
                                   PLAYER_FIELDS):
        raw = text.encode("cp437")
        data += bytes([len(raw)]) + raw + bytes(capacity - len(raw))
    assert len(data) == PLAYER_RECORD_SIZE
    return data


def read_players(path):
    """The records of Zandrel.dat as dictionaries of their fields."""
    with open(path, "rb") as f:
        data = f.read()
    assert len(data) % PLAYER_RECORD_SIZE == 0, len(data)
    records = []
    for start in range(0, len(data), PLAYER_RECORD_SIZE):
        record, at = {}, start
        for name, capacity in PLAYER_FIELDS:
            length = data[at]
            record[name] = data[at + 1:at + 1 + length].decode("cp437")
            at += 1 + capacity
        records.append(record)
    return records


def ansi_file_screen(path):
    """An ANSI file (a bulletin) typed through the terminal emulator: its screen."""
    terminal = Terminal("cp437")
    with open(path, "rb") as f:
        terminal.feed(f.read())
    return terminal.screen


def libfaketime():
    """The faketime package's preload library for this machine's architecture: Debian keeps it
    in the architecture's multiarch folder, other systems in lib/faketime."""
    multiarch = sysconfig.get_config_var("MULTIARCH") or ""
    for folder in (os.path.join("/usr/lib", multiarch, "faketime"), "/usr/lib/faketime",
                   "/usr/local/lib/faketime"):
        path = os.path.join(folder, "libfaketime.so.1")
        if os.path.exists(path):
            return path
    raise FileNotFoundError("libfaketime.so.1 is not installed (scripts/install-deps installs it)")


class Node:
    """A scratch folder with a node configuration and a QBBS/RA drop file."""

    def __init__(self, node="1", first="JOHN", last="SMITH", baud="0 BAUD,N,8,1",
                 graphics="1", minutes="60", port="COM1", locked="NO", straight="Y"):
        self.dir = tempfile.mkdtemp(prefix="zandrel-e2e-")
        self.write_config(node, port=port, locked=locked, straight=straight)
        self.write_dorinfo(first, last, baud, graphics, minutes)

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, lines):
        with open(self.path(name), "wb") as f:
            f.write(b"".join(line.encode("cp437") + b"\r\n" for line in lines))

    def write_config(self, node, port="COM1", locked="NO", games="3", straight="Y"):
        self.write("zandrel%s.cfg" % node, [port, locked, games, "1 %s/dorinfo1.def" % self.dir,
                                            "HiRulk.ans", "HiRulk.asc", straight])

    def write_dorinfo(self, first, last, baud, graphics, minutes):
        self.write("dorinfo1.def", ["Test BBS", "SYSOP", "SYSOP", "COM1", baud, "0",
                                    first, last, "Anytown", graphics, "100", minutes])

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)


def start_door(node, args=(), env=None, line=None):
    """The door on a pseudo-terminal as the sysop's console. `line` is an optional
    (device path, master fd) pair for the caller's line."""
    argv = [DOOR] + list(args)
    run_env = dict(env or {})
    if "FAKETIME" in run_env:
        run_env.setdefault("LD_PRELOAD", libfaketime())
        run_env.setdefault("FAKETIME_DONT_FAKE_MONOTONIC", "1")
    program = Program(argv, node.dir, run_env)
    if line is not None:
        caller = Terminal("cp437")
        program.add_line(line[1], caller)
        program.caller = caller
    return program


def door_on_socket(node, args=(), console=None):
    """A caller socket straight onto the door, past any telnet client, so that the test sends
    exactly the bytes it means; the door started as a host starts it, with the socket named in
    DOOR32.SYS (`telnet_host.configure_door32_node`). `console` is the descriptor of a terminal
    for the sysop's console, the door in a session of its own as a sysop starts it by hand;
    without one the door has no console, as under a host. (caller socket, door process); the
    door's standard error is a pipe."""
    listener = Listener()
    caller = socket.create_connection(("127.0.0.1", listener.port))
    conn = listener.accept(negotiate=False)
    node.write("door32.sys", door32_lines(conn.fileno()))
    stdio = subprocess.DEVNULL if console is None else console
    door = subprocess.Popen([DOOR, "1"] + list(args), cwd=node.dir, stdin=stdio, stdout=stdio,
                            stderr=subprocess.PIPE, pass_fds=(conn.fileno(),),
                            start_new_session=console is not None)
    conn.close()
    listener.close()
    return caller, door


def receive_until(caller, text, timeout=30.0):
    """What the door sent on the caller's socket until `text` came, the socket closed or
    `timeout` seconds passed."""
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


def open_caller_line():
    """A pseudo-terminal for the caller: (device path for --device, master fd)."""
    import pty
    import tty
    master, slave = pty.openpty()
    tty.setraw(master)
    path = os.ttyname(slave)
    return path, master, slave


class RemoteCall:
    """The door with a caller on a line of its own: the caller's keys go in with `types`,
    the caller's screen is `door.caller`. `hang_up` drops the line and ends the door."""

    def __init__(self, node, env=None, node_argument="1", args=()):
        self.path, self.master, self.slave = open_caller_line()
        self.door = start_door(node, [node_argument, "--device", self.path] + list(args),
                               env=env, line=(self.path, self.master))

    def types(self, data):
        os.write(self.master, data)

    def hang_up(self):
        if self.door.child.isalive():
            self.door.child.terminate(force=True)
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass


class CallerTest(unittest.TestCase):
    """Tests of a caller on a line of their own. `call_in` starts the door for `self.node` and
    waits for the main menu on the caller's screen, `self.caller` (the sysop's is `self.sysop`);
    `types` sends the caller's keys and `hang_up` ends the call. The node is removed at the end."""

    node = None
    call = door = None

    def tearDown(self):
        self.hang_up()
        if self.node:
            self.node.remove()

    def call_in(self, env=None):
        self.call = RemoteCall(self.node, env=env)
        self.door = self.call.door
        self.caller = self.door.caller.screen
        self.sysop = self.door.console.screen
        self.wait_for_text(MENU_CAPTION)

    def hang_up(self):
        if self.call is not None:
            self.call.hang_up()
        self.call = self.door = None

    def types(self, data):
        self.call.types(data)

    def wait(self, predicate, what, timeout=20.0):
        self.door.wait_for(predicate, timeout=timeout, what=what)

    def wait_for_text(self, text, timeout=20.0):
        self.door.wait_for_text(text, timeout=timeout, terminal=self.door.caller)
