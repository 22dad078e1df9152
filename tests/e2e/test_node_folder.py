"""A node folder and a caller as an unlucky or hostile machine has them, end to end: a lock
held by another process, a record with a date that cannot be read, escape sequences in the
drop file's name, a name in UTF-8, a folder the door's user cannot write, FIFOs in place of
its files, and a player file linked into two node folders. The door runs for real on
pseudo-terminals; its files are read back from disk."""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import Program, Terminal  # noqa: E402
from door_session import (DOOR, MENU_CAPTION, Node, RemoteCall, ansi_file_screen,  # noqa: E402
                          open_caller_line, player_record, read_players)

TODAY = {"FAKETIME": "1996-03-07 21:05:00"}
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
GOOD_PLAYERS = [("ANN OTHER", "03-06-1996", "900", "200", "180", "XOXXOX", "5"),
                ("CAT", "03-04-1996", "300", "150", "150", "OOOX", "2")]


def players_file(*players):
    return b"".join(player_record(*p) for p in players)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def names_on_disk(path):
    return [player["name"] for player in read_players(path)]


class LockHolder:
    """Another process that takes Zandrel.lck and keeps it until it is stopped."""

    def __init__(self, path):
        code = ("import fcntl, sys, time\n"
                "f = open(sys.argv[1], 'a')\n"
                "fcntl.flock(f, fcntl.LOCK_EX)\n"
                "print('held', flush=True)\n"
                "time.sleep(600)\n")
        self.process = subprocess.Popen([sys.executable, "-c", code, path],
                                        stdout=subprocess.PIPE)
        assert self.process.stdout.readline() == b"held\n"

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()


class NodeFolderTest(unittest.TestCase):
    def setUp(self):
        self.nodes = []
        self.calls = []
        self.holder = None

    def tearDown(self):
        for call in self.calls:
            call.hang_up()
        if self.holder:
            self.holder.stop()
        for node in self.nodes:
            node.remove()

    def node(self, **kwargs):
        node = Node(baud="2400 BAUD,N,8,1", **kwargs)
        self.nodes.append(node)
        return node

    def call(self, node, env=None):
        call = RemoteCall(node, env=env)
        self.calls.append(call)
        return call

    def wait_for_caller_text(self, call, text, timeout=20.0):
        call.door.wait_for_text(text, timeout=timeout, terminal=call.door.caller)

    def start_and_quit(self, call):
        """"S", then "Q" and "Y" at the first throw: the game counts with its score so far."""
        caller = call.door.caller.screen
        self.wait_for_caller_text(call, MENU_CAPTION)
        call.types(b"s")
        call.door.wait_for(lambda: caller.text(22, 11, 1) == "O", 20.0, "the ball ready")
        call.types(b"q")
        self.wait_for_caller_text(call, "Current Score will be Used!")
        call.types(b"y")

    def bowl_and_quit(self, call):
        """A game quit at its first throw; the farewell writes the bulletins, the door ends."""
        self.start_and_quit(call)
        self.assertEqual(call.door.wait_exit(timeout=20.0), 0)

    # A lock held by another process.

    def waiting_for_a_held_lock(self, env=None):
        node = self.node()
        with open(node.path("Zandrel.dat"), "wb") as f:
            f.write(players_file(*GOOD_PLAYERS))
        self.holder = LockHolder(node.path("Zandrel.lck"))
        call = self.call(node, env=dict(TODAY, **(env or {})))
        call.door.pump(1.0)
        self.assertTrue(call.door.child.isalive())
        self.assertIsNone(call.door.caller.screen.find(MENU_CAPTION))
        return node, call

    def test_a_lock_held_past_the_bound_ends_the_door_with_the_file_as_it_was(self):
        node, call = self.waiting_for_a_held_lock({"ZANDREL_LOCK_WAIT": "2"})
        line = "Zandrel has to stop (Zandrel.lck: held by another program for 2 s)."
        self.wait_for_caller_text(call, line)
        self.assertEqual(call.door.wait_exit(timeout=20.0), 2)
        self.assertIsNotNone(call.door.console.screen.find(
            "Zandrel: ./Zandrel.lck: held by another program for 2 s"))
        log = read(node.path("zandrel.log"))
        self.assertIn(b"file error: door ended", log)
        self.assertIn(b"Zandrel.lck: held by another program for 2 s", log)
        self.assertEqual(read(node.path("Zandrel.dat")), players_file(*GOOD_PLAYERS))

    def test_signals_and_a_hang_up_end_the_wait_for_a_held_lock(self):
        for how in ("SIGTERM", "SIGHUP", "hang-up"):
            with self.subTest(how):
                node, call = self.waiting_for_a_held_lock()
                if how == "hang-up":
                    call.door.lines = []
                    os.close(call.master)
                else:
                    call.door.child.kill(getattr(signal, how))
                started = time.time()
                self.assertEqual(call.door.wait_exit(timeout=10.0), 0)
                self.assertLess(time.time() - started, 10.0)
                log = node.path("zandrel.log")
                lost = os.path.exists(log) and b"carrier dropped!!" in read(log)
                self.assertEqual(lost, how != "SIGTERM")
                self.assertEqual(read(node.path("Zandrel.dat")), players_file(*GOOD_PLAYERS))
                self.holder.stop()
                self.holder = None

    # A record with a date that cannot be read.

    def test_a_bad_date_among_good_ones_neither_cuts_the_file_nor_crowns_a_winner(self):
        node = self.node()
        bad = ("BAD DATE", "13-45-2026", "500", "150", "125", "XX", "4")
        players = [GOOD_PLAYERS[0], bad, GOOD_PLAYERS[1]]
        with open(node.path("Zandrel.dat"), "wb") as f:
            f.write(players_file(*players))
        self.bowl_and_quit(self.call(node, env=TODAY))
        self.assertEqual(names_on_disk(node.path("Zandrel.dat")),
                         ["ANN OTHER", "BAD DATE", "CAT", "JOHN SMITH"])
        self.assertIn(player_record(*bad), read(node.path("Zandrel.dat")))
        self.assertEqual(read(node.path("rulkwin.dat")), b"The Champion\r\n5,000\r\n")

    # Escape sequences in the drop file's name.

    def test_escape_sequences_in_the_name_reach_no_screen_record_or_bulletin(self):
        node = self.node(first="EVIL\x1b[2J", last="\x1b]0;OWNED\x07X")
        call = self.call(node, env=TODAY)
        self.bowl_and_quit(call)
        shown = "EVIL?[2J ?]0;OWNED?X"
        for side in (call.door.console, call.door.caller):
            self.assertIn(b"EVIL?[2J", side.raw)
            self.assertNotIn(b"EVIL\x1b", side.raw)
            self.assertNotIn(b"\x1b]", side.raw)
        self.assertEqual(call.door.console.screen.title, "")
        self.assertEqual(names_on_disk(node.path("Zandrel.dat")), [shown])
        for bulletin in ("HiRulk.ans", "HiRulk.asc"):
            data = read(node.path(bulletin))
            self.assertIn(shown.encode(), data, bulletin)
            self.assertNotIn(b"\x1b]", data, bulletin)
            self.assertNotIn(b"\x07", data, bulletin)
            self.assertNotIn(b"EVIL\x1b", data, bulletin)
        self.assertIsNotNone(ansi_file_screen(node.path("HiRulk.ans")).find(shown))

    # A name in UTF-8, as hosts of today may write it.

    def test_a_utf8_name_is_shown_and_kept_in_the_pc_character_set(self):
        node = self.node()
        lines = ["Test BBS", "SYSOP", "SYSOP", "COM1", "2400 BAUD,N,8,1", "0", "José", "Müller",
                 "Anytown", "1", "100", "60"]
        with open(node.path("dorinfo1.def"), "wb") as f:
            f.write(b"".join(line.encode("utf-8") + b"\r\n" for line in lines))
        call = self.call(node, env=TODAY)
        self.bowl_and_quit(call)
        name = "José Müller"
        self.assertIn(name.encode("cp437"), call.door.caller.raw)
        self.assertNotIn("José".encode("utf-8"), call.door.caller.raw)
        # The sysop's console is UTF-8: the door turns its PC characters into UTF-8 there.
        self.assertIn(name.encode("utf-8"), call.door.console.raw)
        self.assertNotIn("José".encode("utf-8").decode("cp437").encode("utf-8"),
                         call.door.console.raw)
        self.assertEqual(names_on_disk(node.path("Zandrel.dat")), [name])
        for bulletin in ("HiRulk.ans", "HiRulk.asc"):
            self.assertIn(name.encode("cp437"), read(node.path(bulletin)), bulletin)

    # A door killed while writing.

    def test_the_temporary_file_of_a_killed_writer_is_removed(self):
        node = self.node()
        with open(node.path("Zandrel.dat"), "wb") as f:
            f.write(players_file(*GOOD_PLAYERS))
        ended = subprocess.Popen(["true"])
        ended.wait()
        leftover = node.path("Zandrel.dat.new.%d" % ended.pid)
        with open(leftover, "wb") as f:
            f.write(b"half a file")
        call = self.call(node, env=TODAY)
        self.wait_for_caller_text(call, MENU_CAPTION)
        self.assertFalse(os.path.exists(leftover))
        call.types(b"q")
        self.wait_for_caller_text(call, "Are you Sure")
        call.types(b"y")
        self.assertEqual(call.door.wait_exit(timeout=20.0), 0)

    # A folder the door's user cannot write.

    def test_a_folder_the_door_cannot_write_ends_it_before_the_caller_sees_anything(self):
        node = self.node()
        with open(node.path("Zandrel.dat"), "wb") as f:
            f.write(players_file(*GOOD_PLAYERS))
        # The files are the door's to write, the folder is not.
        for name in ("Zandrel.dat", "Zandrel.lck", "zandrel.log"):
            open(node.path(name), "ab").close()
        path, master, slave = open_caller_line()
        if os.geteuid() == 0:
            # Root writes anywhere: the door runs as nobody in a folder only root may change.
            os.chmod(node.dir, 0o755)
            for name in ("Zandrel.dat", "Zandrel.lck", "zandrel.log"):
                os.chown(node.path(name), 65534, 65534)
            os.chmod(path, 0o666)
            as_user = NOBODY
        else:
            os.chmod(node.dir, 0o555)
            as_user = []
        door = Program(as_user + [DOOR, "1", "--device", path], node.dir)
        caller = Terminal("cp437")
        door.add_line(master, caller)
        try:
            self.assertEqual(door.wait_exit(timeout=20.0), 2)
        finally:
            os.chmod(node.dir, 0o755)
            os.close(master)
            os.close(slave)
        self.assertEqual(caller.raw, b"")
        said = [line for line in door.console.screen.dump().splitlines() if line.strip()]
        self.assertEqual(said, ["Zandrel: ./Zandrel.dat: no file can be written beside it: "
                                "Permission denied"])
        log = read(node.path("zandrel.log"))
        self.assertIn(b"file error: door ended", log)
        self.assertIn(b"Permission denied", log)
        self.assertEqual(read(node.path("Zandrel.dat")), players_file(*GOOD_PLAYERS))

    def test_a_write_that_fails_later_tells_the_caller(self):
        node = self.node()
        config = read(node.path("zandrel1.cfg")).replace(b"HiRulk.ans", b"gone/HiRulk.ans")
        with open(node.path("zandrel1.cfg"), "wb") as f:
            f.write(config)
        call = self.call(node, env=TODAY)
        self.start_and_quit(call)
        self.wait_for_caller_text(call, "Zandrel has to stop (HiRulk.ans: No such file or directory).")
        self.assertEqual(call.door.wait_exit(timeout=20.0), 2)

    # FIFOs in place of the door's files.

    def fifo_refused(self, name, problem="is not a regular file", through_menu=False):
        node = self.node()
        if name != "Zandrel.dat":
            with open(node.path("Zandrel.dat"), "wb") as f:
                f.write(players_file(*GOOD_PLAYERS))
        if os.path.exists(node.path(name)):
            os.remove(node.path(name))
        if problem == "is a directory, not a file":
            os.mkdir(node.path(name))
        else:
            os.mkfifo(node.path(name))
        if through_menu:
            call = self.call(node, env=TODAY)
            self.wait_for_caller_text(call, MENU_CAPTION)
            call.types(b"h")
            self.assertEqual(call.door.wait_exit(timeout=20.0), 2)
            # The sysop's screen, with the line that ran past column 80 joined again.
            said = call.door.console.screen.dump().replace("\n", "")
        else:
            done = subprocess.run([DOOR], cwd=node.dir, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=20, env=dict(os.environ, **TODAY))
            self.assertEqual(done.returncode, 2)
            lines = done.stderr.decode().splitlines()
            self.assertEqual(len(lines), 1, lines)
            said = lines[0]
        self.assertIn("%s: %s" % (name, problem), said)

    def test_a_fifo_in_place_of_any_file_is_refused_naming_it(self):
        for name in ("zandrel1.cfg", "dorinfo1.def", "Zandrel.dat"):
            with self.subTest(name):
                self.fifo_refused(name)
        # The winners file is read for the high scores; its re-creation is logged.
        with self.subTest("rulkwin.dat"):
            self.fifo_refused("rulkwin.dat", through_menu=True)
        with self.subTest("zandrel.log"):
            self.fifo_refused("zandrel.log", through_menu=True)

    def test_a_folder_in_place_of_the_player_file_is_named_for_what_it_is(self):
        self.fifo_refused("Zandrel.dat", problem="is a directory, not a file")

    # A player file linked into two node folders.

    def test_a_player_file_linked_into_two_node_folders_collects_both_games(self):
        shared = self.node()
        with open(shared.path("Zandrel.dat"), "wb") as f:
            f.write(players_file(*GOOD_PLAYERS))
        first = self.node(first="JOHN", last="SMITH")
        second = self.node(first="DORA", last="DEE")
        for node in (first, second):
            os.symlink(shared.path("Zandrel.dat"), node.path("Zandrel.dat"))
        self.bowl_and_quit(self.call(first, env=TODAY))
        self.bowl_and_quit(self.call(second, env=TODAY))
        self.assertEqual(sorted(names_on_disk(shared.path("Zandrel.dat"))),
                         ["ANN OTHER", "CAT", "DORA DEE", "JOHN SMITH"])
        for node in (first, second):
            self.assertTrue(os.path.islink(node.path("Zandrel.dat")))
            self.assertFalse(os.path.exists(node.path("Zandrel.lck")))
            self.assertFalse([n for n in os.listdir(node.dir) if ".new." in n])
        self.assertTrue(os.path.exists(shared.path("Zandrel.lck")))
        self.assertFalse([n for n in os.listdir(shared.dir) if ".new." in n])


if __name__ == "__main__":
    unittest.main()
