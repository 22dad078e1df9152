"""A BBS's telnet side for the door, on the loopback address only: it accepts a TCP caller,
negotiates as a BBS does (the server will echo and suppress go-ahead, both ways binary), writes
DOOR32.SYS with comm type 2 and the socket's descriptor number, and starts the door with that
descriptor inherited, as Synchronet's and Mystic's socket doors are started."""

import fcntl
import os
import select
import socket
import struct
import subprocess
import termios
import time

import pexpect
import ptyprocess

from ansi_terminal import Program, Terminal

IAC, DONT, DO, WONT, WILL, SB, SE = 255, 254, 253, 252, 251, 250, 240
ECHO, SGA, BINARY = 1, 3, 0
# What the host says first, as ENiGMA and Synchronet do.
NEGOTIATION = bytes([IAC, WILL, ECHO, IAC, WILL, SGA, IAC, DO, BINARY, IAC, WILL, BINARY])
# Answers a client gives to those, in any order: the host waits for them before the door starts.
AGREED = {(DO, ECHO), (DO, SGA), (WILL, BINARY), (DO, BINARY)}


def door32_lines(fd, name="Trial Caller", comm="2", minutes="546", node="1"):
    """DOOR32.SYS as ENiGMA writes it for a telnet caller, with the socket's number."""
    return [comm, str(fd), "115200", "EnigmaTrial", "1", name, name.split()[0].lower(), "100",
            minutes, "1", node]


def telnet_answers(data):
    """The (verb, option) pairs of the WILL/WONT/DO/DONT commands in a piece of the stream."""
    return {(data[i + 1], data[i + 2]) for i in range(len(data) - 2)
            if data[i] == IAC and data[i + 1] in (WILL, WONT, DO, DONT)}


class Listener:
    """The host's telnet port on 127.0.0.1."""

    def __init__(self):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(128)
        self.port = self.sock.getsockname()[1]

    def accept(self, negotiate=True, timeout=10.0):
        """The next caller's socket, after the host's negotiation is answered."""
        self.sock.settimeout(timeout)
        conn, _ = self.sock.accept()
        conn.settimeout(None)
        if negotiate:
            conn.sendall(NEGOTIATION)
            seen, end = set(), time.time() + timeout
            while not AGREED <= seen and time.time() < end:
                ready, _, _ = select.select([conn], [], [], max(0.0, end - time.time()))
                if not ready:
                    break
                data = conn.recv(4096)
                if not data:
                    break
                seen |= telnet_answers(data)
        return conn

    def close(self):
        self.sock.close()


class _SpawnPassingFds(pexpect.spawn):
    """pexpect's spawn, handing the door the descriptors a BBS hands it."""

    def __init__(self, *args, pass_fds=(), **kwargs):
        self._pass_fds = tuple(pass_fds)
        super().__init__(*args, **kwargs)

    def _spawnpty(self, args, **kwargs):
        return ptyprocess.PtyProcess.spawn(args, pass_fds=self._pass_fds, **kwargs)


class DoorOnSocket(Program):
    """The door started by the host with the caller's socket; its console on a pseudo-terminal
    of its own (the sysop's), watched like any Program."""

    def __init__(self, argv, cwd, conn, env=None):
        full_env = dict(os.environ, TERM="ansi", LANG="C.UTF-8")
        full_env.update(env or {})
        # Python makes sockets close on exec; a BBS hands the door its socket open.
        os.set_inheritable(conn.fileno(), True)
        self.child = _SpawnPassingFds(argv[0], argv[1:], cwd=str(cwd), env=full_env,
                                      dimensions=(25, 80), encoding=None,
                                      pass_fds=(conn.fileno(),))
        self.console = Terminal("utf-8")
        self.lines = []


def start_door_without_console(argv, cwd, conn, env=None):
    """The door as a host without a terminal starts it: standard output to a pipe that the
    test reads (nothing should arrive there), standard input from /dev/null."""
    full_env = dict(os.environ, TERM="ansi", LANG="C.UTF-8")
    full_env.update(env or {})
    return subprocess.Popen(argv, cwd=str(cwd), env=full_env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            pass_fds=(conn.fileno(),))


class TelnetCaller:
    """inetutils-telnet on a pseudo-terminal of 80 x 25, in character mode (the host's
    WILL ECHO and WILL SGA put it there), by default 8-bit clean both ways with no escape
    character (`options` as a user would type them otherwise); its screen read through pyte
    in code page 437 (or `encoding`)."""

    def __init__(self, port, encoding="cp437", options=("-8", "-E")):
        self.child = pexpect.spawn("telnet", list(options) + ["127.0.0.1", str(port)],
                                   dimensions=(25, 80), encoding=None,
                                   env=dict(os.environ, TERM="ansi"))
        self.terminal = Terminal(encoding)
        self.screen = self.terminal.screen

    def pump(self, seconds=0.05):
        end = time.time() + seconds
        while True:
            left = max(0.0, end - time.time())
            try:
                ready, _, _ = select.select([self.child.child_fd], [], [], left)
            except (OSError, ValueError):
                return False
            if not ready:
                return True
            try:
                data = os.read(self.child.child_fd, 65536)
            except OSError:
                data = b""
            if not data:
                return False
            self.terminal.feed(data)

    def wait_for(self, predicate, timeout=15.0, what="condition"):
        end = time.time() + timeout
        while time.time() < end:
            if predicate():
                return
            if not self.pump(0.05) and predicate():
                return
        if predicate():
            return
        raise AssertionError("timed out waiting for %s; caller's screen:\n%s"
                             % (what, self.screen.dump()))

    def wait_for_text(self, text, timeout=15.0):
        self.wait_for(lambda: self.screen.find(text) is not None, timeout, repr(text))

    def types(self, data):
        if isinstance(data, str):
            data = data.encode("cp437")
        self.child.send(data)

    def close(self):
        if self.child.isalive():
            self.child.terminate(force=True)
        self.child.close()


def configure_door32_node(node, games="3"):
    """The node configured for DOOR32.SYS (type 8) in its own folder."""
    node.write("zandrel1.cfg", ["COM1", "NO", games, "8 %s/door32.sys" % node.dir,
                                "HiRulk.ans", "HiRulk.asc", "Y"])


class TelnetCall:
    """One caller through the host: inetutils-telnet connects, the host negotiates, writes
    DOOR32.SYS and starts the door on the socket. With `console` the door's standard output is a pseudo-terminal of
    its own (a sysop watching, `sysop`); without, it is a pipe whose bytes are kept in
    `stdout` (nothing should arrive there). Every wait reads both sides, so that neither the
    door's console nor the caller's terminal fills up and holds the door."""

    def __init__(self, door, node, args=(), console=True, env=None, drop_lines=None,
                 caller_encoding="cp437", command=None):
        self.node = node
        listener = Listener()
        self.caller = TelnetCaller(listener.port, caller_encoding)
        conn = listener.accept()
        self.socket_fd = conn.fileno()
        # Started as the sysop guide sets up a Synchronet socket door:
        # `Zandrel %# --socket %H --dropfile %f`, the drop file in the BBS's node folder,
        # named as Synchronet names it; `command` replaces everything after the door's path.
        drop_dir = os.path.join(node.dir, "bbs-node1")
        os.makedirs(drop_dir, exist_ok=True)
        drop = os.path.join(drop_dir, "DOOR32.SYS")
        with open(drop, "wb") as f:
            f.write(b"".join(line.encode("cp437") + b"\r\n"
                             for line in drop_lines or door32_lines(self.socket_fd)))
        if command is None:
            command = ["1", "--socket", str(self.socket_fd), "--dropfile", drop]
        argv = [door] + list(command) + list(args)
        self.door = self.process = None
        self.stdout = b""
        if console:
            self.door = DoorOnSocket(argv, node.dir, conn, env)
            self.sysop = self.door.console.screen
        else:
            self.process = start_door_without_console(argv, node.dir, conn, env)
        # The door holds the caller now; the host keeps no copy, so the caller's connection
        # closes when the door ends.
        conn.close()
        listener.close()
        self.exit_code = None

    def _sources(self):
        sources = {self.caller.child.child_fd: self.caller.terminal}
        if self.door is not None:
            sources[self.door.child.child_fd] = self.door.console
        elif self.process is not None and self.process.stdout is not None:
            sources[self.process.stdout.fileno()] = None
        return sources

    def pump(self, seconds=0.05):
        end = time.time() + seconds
        while True:
            sources = self._sources()
            try:
                ready, _, _ = select.select(list(sources), [], [], max(0.0, end - time.time()))
            except (OSError, ValueError):
                return
            if not ready:
                return
            ended = 0
            for fd in ready:
                try:
                    data = os.read(fd, 65536)
                except OSError:
                    data = b""
                if not data:
                    ended += 1
                elif sources[fd] is None:
                    self.stdout += data
                else:
                    sources[fd].feed(data)
            if time.time() >= end:
                return
            if ended == len(ready):
                time.sleep(min(0.01, max(0.0, end - time.time())))

    def wait_for(self, predicate, timeout=15.0, what="condition"):
        end = time.time() + timeout
        while time.time() < end:
            if predicate():
                return
            self.pump(0.05)
        if not predicate():
            raise AssertionError("timed out waiting for %s; caller's screen:\n%s"
                                 % (what, self.caller.screen.dump()))

    def wait_for_caller_text(self, text, timeout=15.0):
        self.wait_for(lambda: self.caller.screen.find(text) is not None, timeout, repr(text))

    def door_alive(self):
        if self.door is not None:
            return self.door.child.isalive()
        return self.process.poll() is None

    def wait_exit(self, timeout=15.0):
        """The door's exit code, reading both sides until it has ended."""
        end = time.time() + timeout
        while self.door_alive() and time.time() < end:
            self.pump(0.02)
        if self.door_alive():
            raise AssertionError("the door did not end; caller's screen:\n"
                                 + self.caller.screen.dump())
        self.pump(0.1)
        if self.door is not None:
            self.door.child.close()
            self.exit_code = self.door.child.exitstatus
        else:
            self.exit_code = self.process.wait()
            self.stdout += self.process.stdout.read()
        return self.exit_code

    def caller_connection_closed(self, timeout=10.0):
        """True once telnet has seen the connection end and exited."""
        end = time.time() + timeout
        while self.caller.child.isalive() and time.time() < end:
            self.pump(0.05)
        return not self.caller.child.isalive()

    def close(self):
        self.caller.close()
        if self.door is not None and self.door.child.isalive():
            self.door.child.terminate(force=True)
        if self.process is not None:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            for pipe in (self.process.stdout, self.process.stderr):
                pipe.close()


class RawCall:
    """A caller straight onto the door's socket, past any telnet client, so that the test sends
    exactly the bytes it means (a host's relay of decoded bytes, a flood). The node is
    configured for DOOR32.SYS (`configure_door32_node`); the door is started as a host without
    a terminal starts it, and the caller's screen is read through pyte."""

    def __init__(self, door, node, args=(), encoding="cp437"):
        listener = Listener()
        self.sock = socket.create_connection(("127.0.0.1", listener.port))
        conn = listener.accept(negotiate=False)
        node.write("door32.sys", door32_lines(conn.fileno()))
        self.process = subprocess.Popen([door, "1"] + list(args), cwd=node.dir,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, pass_fds=(conn.fileno(),))
        conn.close()
        listener.close()
        self.terminal = Terminal(encoding)
        self.screen = self.terminal.screen

    def pump(self, seconds=0.05):
        """Reads what the door sent for a while; False once the connection has ended."""
        end = time.time() + seconds
        while True:
            ready, _, _ = select.select([self.sock], [], [], max(0.0, end - time.time()))
            if not ready:
                return True
            data = self.sock.recv(65536)
            if not data:
                return False
            self.terminal.feed(data)

    def wait_for_text(self, text, timeout=15.0):
        end = time.time() + timeout
        while self.screen.find(text) is None and time.time() < end:
            if not self.pump(0.05):
                break
        if self.screen.find(text) is None:
            raise AssertionError("timed out waiting for %r; caller's screen:\n%s"
                                 % (text, self.screen.dump()))

    def types(self, data):
        self.sock.sendall(data)

    def close(self):
        self.sock.close()
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stderr.close()


def unread_bytes(conn_port, peer_port):
    """How many bytes wait unread in the receive queue of the TCP socket on `conn_port`
    connected to `peer_port` on the loopback address (from /proc/net/tcp); None when gone."""
    with open("/proc/net/tcp") as f:
        for line in f.readlines()[1:]:
            fields = line.split()
            local, remote = fields[1], fields[2]
            if int(local.split(":")[1], 16) == conn_port and \
                    int(remote.split(":")[1], 16) == peer_port:
                return int(fields[4].split(":")[1], 16)
    return None


def flood(sock, seconds):
    """Random bytes at full speed for a while; how many the connection took."""
    sock.settimeout(0.05)
    chunk, sent, end = os.urandom(65536), 0, time.time() + seconds
    while time.time() < end:
        try:
            sent += sock.send(chunk)
        except socket.timeout:
            pass
    sock.settimeout(None)
    return sent


def wait_until_read(sock, timeout=30.0):
    """Waits until the peer of `sock` has read everything sent to it: nothing left in this
    side's send queue, nothing in the other side's receive queue."""
    own_port, peer_port = sock.getsockname()[1], sock.getpeername()[1]
    end = time.time() + timeout
    while time.time() < end:
        unsent = struct.unpack("i", fcntl.ioctl(sock, termios.TIOCOUTQ, b"\0\0\0\0"))[0]
        if unsent == 0 and unread_bytes(peer_port, own_port) == 0:
            return
        time.sleep(0.05)
    raise AssertionError("the door did not read what was sent within %.0f s" % timeout)
