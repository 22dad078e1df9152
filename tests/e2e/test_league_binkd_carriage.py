"""The league's mailer folders carried by real binkd: three mailers on loopback ports (a hub
and two members), each with its own folders, configuration and passwords. A file the league
queues in the Binkley-style outbound reaches the hub's secure inbound and leaves the sender's
spool; a wrong session password gets nothing into the secure inbound; a file from a session
without a password lands in the non-secure inbound, where the league leaves it and tells the
sysop once; a copy binkd renames on a clash is still read."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import build_dir  # noqa: E402
from binkd_nodes import Mailer, wait_until  # noqa: E402

TOOL = os.path.abspath(os.path.join(build_dir(), "league", "ftn", "ftn_spool_tool"))
HUB, FIRST, SECOND = "2:5020/1", "2:5020/2", "1:100/3"


class BinkdCarriageTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="zandrel-binkd-")
        self.hub = Mailer(os.path.join(self.root, "hub"), HUB)
        self.first = Mailer(os.path.join(self.root, "first"), FIRST)
        self.second = Mailer(os.path.join(self.root, "second"), SECOND)
        self.mailers = [self.hub, self.first, self.second]

    def tearDown(self):
        for mailer in self.mailers:
            mailer.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def start(self, hub_knows, first_says="first-secret", second_says="second-secret"):
        """The hub's node lines carry the passwords in `hub_knows`; each member calls the hub
        with the password it is given."""
        self.hub.link(FIRST, self.first.port, hub_knows.get(FIRST, "-"))
        self.hub.link(SECOND, self.second.port, hub_knows.get(SECOND, "-"))
        self.first.link(HUB, self.hub.port, first_says)
        self.second.link(HUB, self.hub.port, second_says)
        for mailer in self.mailers:
            mailer.start()

    def send(self, mailer, name, text, flavour="crash"):
        """Spools a file named `name` for the hub on `mailer` and queues it."""
        source = os.path.join(self.root, "made-by-" + mailer.name, name)
        os.makedirs(os.path.dirname(source), exist_ok=True)
        with open(source, "w") as f:
            f.write(text)
        out = subprocess.run([TOOL, "send", os.path.join(mailer.root, "spool"), mailer.outbound,
                              str(mailer.zone), flavour, HUB, source],
                             capture_output=True, text=True, timeout=60)
        self.assertEqual(out.returncode, 0, out.stderr)
        return out.stdout

    def spooled(self, mailer):
        found = []
        for folder, _, files in os.walk(os.path.join(mailer.root, "spool")):
            found += [os.path.join(folder, f) for f in files]
        return found

    def scan(self, mailer):
        out = subprocess.run([TOOL, "scan", mailer.secure_inbound, mailer.insecure_inbound,
                              os.path.join(mailer.root, "insecure.seen")],
                             capture_output=True, text=True, timeout=60)
        self.assertEqual(out.returncode, 0, out.stderr)
        return out.stdout.splitlines()

    def test_a_queued_file_reaches_the_secure_inbound_and_a_clash_copy_is_read_too(self):
        self.start({FIRST: "first-secret", SECOND: "second-secret"})
        self.assertEqual(self.send(self.first, "game-1.zlp", "first copy"), f"{HUB} queued 1\n")
        arrived = os.path.join(self.hub.secure_inbound, "game-1.zlp")
        wait_until(lambda: os.path.exists(arrived), what="the file at the hub")
        wait_until(lambda: not self.spooled(self.first), what="binkd to delete the sent file")
        with open(arrived) as f:
            self.assertEqual(f.read(), "first copy")

        self.send(self.second, "game-1.zlp", "second copy")
        clash = arrived + ".1"
        wait_until(lambda: os.path.exists(clash), what="binkd's clash copy")
        self.assertEqual(self.scan(self.hub), [f"league {arrived} game-1.zlp",
                                               f"league {clash} game-1.zlp"])
        self.assertEqual(os.listdir(self.hub.insecure_inbound), [])

    def test_a_wrong_session_password_gets_nothing_into_the_secure_inbound(self):
        self.start({FIRST: "first-secret", SECOND: "second-secret"},
                   second_says="not-the-password")
        self.send(self.second, "game-2.zlp", "from a guesser")
        wait_until(lambda: "incorrect password" in self.hub.read_log().lower(),
                   what="the hub to refuse the session")
        self.assertEqual(os.listdir(self.hub.secure_inbound), [])
        self.assertEqual(os.listdir(self.hub.insecure_inbound), [])
        self.assertEqual(self.scan(self.hub), [])
        self.assertEqual(len(self.spooled(self.second)), 1)

    def test_a_file_from_a_session_without_password_is_left_alone_and_reported_once(self):
        self.start({FIRST: "first-secret"}, second_says="-")
        self.send(self.second, "game-3.zlp", "unchecked")
        landed = os.path.join(self.hub.insecure_inbound, "game-3.zlp")
        wait_until(lambda: os.path.exists(landed), what="the file in the non-secure inbound")
        self.assertEqual(self.scan(self.hub), ["insecure game-3.zlp"])
        self.assertEqual(self.scan(self.hub), [])
        self.assertTrue(os.path.exists(landed))
        self.assertEqual(os.listdir(self.hub.secure_inbound), [])


if __name__ == "__main__":
    unittest.main()
