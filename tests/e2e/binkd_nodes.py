"""Real binkd mailers on loopback ports for the league's end-to-end tests: each with its own
folders, configuration and session passwords, started by the test and stopped by process id."""

import os
import signal
import socket
import subprocess
import time

BINKD = "/usr/sbin/binkd"
DOMAIN = "fidonet"


def reserved_loopback_port():
    """A socket bound to a free TCP port on 127.0.0.1 and not listening. While it is open no
    other program is given that port, as programs that bind port 0 or connect out would be once
    it were closed: binkd, which binds with SO_REUSEADDR too, can still listen on it. Without
    it another test's listener could take the port before binkd starts, binkd would end, and a
    call to that board would reach the other program."""
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", 0))
    return s


def bso_name(address):
    """The net and node of a "zone:net/node" address as a flow file's 4+4 hex digits."""
    _, rest = address.split(":")
    net, node = rest.split("/")
    return "%04x%04x" % (int(net), int(node))


def wait_until(condition, timeout=60.0, what="condition"):
    """Polls `condition` until it is true; fails after a generous `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


class Mailer:
    """One board's binkd: `root` holds its outbound, secure and non-secure inbound, log and
    configuration. `links` are (address, port, password) of the boards it knows. Its port is
    reserved until close(), so binkd can be stopped and started again on it."""

    def __init__(self, root, address, links=(), zone=None, name=None):
        self.root = root
        self.address = address
        self.zone = zone or int(address.split(":")[0])
        self.name = name or os.path.basename(root)
        self.reservation = reserved_loopback_port()
        self.port = self.reservation.getsockname()[1]
        self.outbound = os.path.join(root, "outbound")
        self.secure_inbound = os.path.join(root, "inbound")
        self.insecure_inbound = os.path.join(root, "inbound-insecure")
        self.log = os.path.join(root, "binkd.log")
        self.config = os.path.join(root, "binkd.conf")
        self.links = list(links)
        self.process = None
        for folder in (self.outbound, self.secure_inbound, self.insecure_inbound):
            os.makedirs(folder, exist_ok=True)

    def link(self, address, port, password):
        self.links.append((address, port, password))

    def write_config(self):
        lines = [
            f"domain {DOMAIN} {self.outbound} {self.zone}",
            f"address {self.address}@{DOMAIN}",
            f'sysname "{self.name}"',
            'location "loopback"',
            'sysop "test"',
            "nodeinfo 115200,TCP,BINKP",
            f"iport {self.port}",
            "bindaddr 127.0.0.1",
            f"log {self.log}",
            "loglevel 6",
            "conlog 0",
            "call-delay 1",
            "rescan-delay 1",
            "try 0",
            "hold 1",
            "send-if-pwd",
            f"pid-file {os.path.join(self.root, 'binkd.pid')}",
            f"inbound {self.secure_inbound}",
            f"inbound-nonsecure {self.insecure_inbound}",
            "kill-old-bsy 12h",
        ]
        for address, port, password in self.links:
            lines.append(f"node {address}@{DOMAIN} -nomd 127.0.0.1:{port} {password}")
        with open(self.config, "w") as f:
            f.write("\n".join(lines) + "\n")

    def start(self):
        self.write_config()
        self.process = subprocess.Popen([BINKD, self.config], cwd=self.root,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        wait_until(self.listening, 30, f"{self.name}'s binkd to listen on {self.port}")

    def listening(self):
        if self.process.poll() is not None:
            raise AssertionError(f"{self.name}'s binkd ended: {self.read_log()}")
        with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
            return s.connect_ex(("127.0.0.1", self.port)) == 0

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        os.kill(self.process.pid, signal.SIGTERM)
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.kill(self.process.pid, signal.SIGKILL)
            self.process.wait()

    def close(self):
        """Stops binkd and gives its port back."""
        self.stop()
        self.reservation.close()

    def read_log(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""
