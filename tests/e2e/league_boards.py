"""Boards of a Zandrel league for end-to-end tests: each a node folder with its own keys and
league folder and its own binkd (binkd_nodes.Mailer), set up with the sysop's commands. A
board's games are written into its Zandrel.dat as the door records them (door_session's
player_record); its rounds run the commands of the shipped systemd service, in its folder,
at a fixed time and time zone through libfaketime when the test asks for one."""

import os
import re
import subprocess

from ansi_terminal import build_dir
from binkd_nodes import Mailer
from door_session import SOURCE, libfaketime, player_record

LEAGUE = os.path.abspath(os.path.join(build_dir(), "league", "zandrel-league"))
SERVICE = os.path.join(SOURCE, "packaging", "zandrel-league.service.in")


def service_commands():
    """The ExecStart command lines of the shipped service, with the built program."""
    with open(SERVICE) as f:
        lines = [line.split("=", 1)[1] for line in f.read().splitlines()
                 if line.startswith("ExecStart=")]
    return [line.replace("@bindir@/zandrel-league", LEAGUE).split() for line in lines]


class Board:
    """One board: `root/node` is its node folder, `root` also holds its mailer's folders."""

    def __init__(self, root, name, address, tz="UTC"):
        self.name = name
        self.address = address
        self.tz = tz
        self.node = os.path.join(root, "node")
        os.makedirs(self.node, exist_ok=True)
        self.mailer = Mailer(os.path.join(root, "binkd"), address, name=name)
        self.key = None

    def run(self, *args, at=None, check=True):
        """zandrel-league ARGS in the node folder; `at` is a UTC time "YYYY-MM-DD HH:MM:SS"."""
        env = dict(os.environ, TZ=self.tz)
        if at:
            env.update(LD_PRELOAD=libfaketime(), FAKETIME="@" + at, TZ="UTC",
                       FAKETIME_DONT_FAKE_MONOTONIC="1")
        result = subprocess.run([LEAGUE, *args], cwd=self.node, env=env, capture_output=True,
                                text=True, timeout=120)
        if check and result.returncode not in (0, 1):
            raise AssertionError(f"{self.name}: zandrel-league {' '.join(args)} ended with "
                                 f"{result.returncode}: {result.stderr}")
        return result

    def round(self, at=None):
        """One run of the shipped service: its ExecStart lines in order."""
        outputs = []
        for command in service_commands():
            outputs.append(self.run(*command[1:], at=at))
        return outputs

    def keygen(self):
        self.key = self.run("keygen").stdout.strip()
        return self.key

    def use_mailer(self, flavour="crash"):
        m = self.mailer
        self.run("ftn", "--outbound", m.outbound, "--inbound", m.secure_inbound,
                 "--insecure-inbound", m.insecure_inbound, "--flavour", flavour)

    def bowl(self, *players):
        """Zandrel.dat as the door leaves it: (name, MM-DD-YYYY, total, high, average, days,
        games) per player."""
        with open(os.path.join(self.node, "Zandrel.dat"), "wb") as f:
            f.write(b"".join(player_record(*p) for p in players))

    def state(self):
        with open(os.path.join(self.node, "league", "league.state")) as f:
            return f.read()

    def log(self):
        try:
            with open(os.path.join(self.node, "league", "league.log")) as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def snapshots(self):
        """{(board address, month): [player lines]} of the league state."""
        held, current = {}, None
        for line in self.state().splitlines():
            if line.startswith("snapshot "):
                _, board, month, *_ = line.split()
                current = held.setdefault((board, month), [])
            elif line.startswith("player ") and current is not None:
                current.append(line)
        return held


def set_up_league(hub, members, number="7", name="Loopback League"):
    """The coordinator's and the members' steps of the sysop guide: keys, the league on the
    hub, every board in the member list, the league file published and joined, the mailer
    folders named. The binkd node lines link every member with the hub, each with its own
    session password."""
    hub_key = hub.keygen()
    created = hub.run("create", number, name, hub.address).stdout
    coordinator = re.search(r"ed25519:\S+", created).group(0)
    hub.run("member", "add", hub.address, hub.name, hub_key)
    for member in members:
        hub.run("member", "add", member.address, member.name, member.keygen())
    league_file = os.path.join(os.path.dirname(hub.node), "invitation.zlf")
    hub.run("publish", league_file)
    for board in [hub] + members:
        board.run("join", league_file, coordinator, board.address)
    for member in members:
        password = f"{member.name}-secret"
        hub.mailer.link(member.address, member.mailer.port, password)
        member.mailer.link(hub.address, hub.mailer.port, password)
    for board in [hub] + members:
        board.use_mailer()
    return coordinator
