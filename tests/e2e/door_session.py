"""Starting the real door in a scratch folder for end-to-end tests."""

import os
import shutil
import subprocess
import tempfile

from ansi_terminal import Program, Terminal, build_dir

SOURCE = os.environ.get("ZANDREL_SOURCE", os.path.join(os.path.dirname(__file__), "..", ".."))
DOOR = os.path.abspath(os.path.join(build_dir(), "door", "Zandrel"))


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
        run_env.setdefault("LD_PRELOAD", "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1")
        run_env.setdefault("FAKETIME_DONT_FAKE_MONOTONIC", "1")
    program = Program(argv, node.dir, run_env)
    if line is not None:
        caller = Terminal("cp437")
        program.add_line(line[1], caller)
        program.caller = caller
    return program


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

    def __init__(self, node, env=None, node_argument="1"):
        self.path, self.master, self.slave = open_caller_line()
        self.door = start_door(node, [node_argument, "--device", self.path], env=env,
                               line=(self.path, self.master))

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
