"""Benchmark: many socket callers at once on one node folder.

Usage: /usr/bin/python3 bench/many_callers.py [COUNT ...]   (default 16 64; after scripts/build;
needs strace and /usr/bin/time)

For each count, that many callers connect at once to a host on the loopback address; the host
starts one door per caller with its socket inherited (DOOR32.SYS comm type 2, each caller's
own drop file named with --dropfile), all in one node folder and so on one player file. Each
caller bowls a whole game with the straight key: "S", then for every ball the door offers
(seen as the ball drawn at the foul line), "5" for the first ball and two spaces (a gutter
ball) for the second; Enter, "Q" to leave the make-up days, "N" for no high scores.

Measured, not estimated:
- games recorded: the games the player file holds afterwards, against the games bowled;
- the door's processor time per game and its peak memory (maximum resident set), from
  /usr/bin/time wrapped round each door;
- RecordGame's wait for the standings lock: strace, filtering with seccomp so that only
  flock calls stop the door, stamps each try for the lock (flock LOCK_EX|LOCK_NB, repeated
  every 10 ms while another node holds it); a wait runs from the first try of a taking to
  the end of the try that succeeds, and the last taking of a visit is RecordGame's (the
  look-up of the caller comes first).
"""

import os
import re
import select
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from door_session import DOOR, Node, read_players  # noqa: E402
from telnet_host import Listener, configure_door32_node, door32_lines  # noqa: E402

# TakeThrow draws the ball at the foul line and leaves the cursor beside it: the door waits for
# this ball's keys from here on (keys typed earlier are cleared after each ball).
BALL_OFFERED = b"\x1b[22;11H\x1b[1;0;30;43mO\x1b[22;12H"


def shown(text):
    """A text as the door sends it: the minute's status update may put cursor and color
    sequences between any two of its characters."""
    between = rb"(?:\x1b\[[0-9;]*[A-Za-z])*"
    return re.compile(between.join(re.escape(bytes([c])) for c in text))


MENU, BALL, ENTER, MAKE_UP, HIGH_SCORES = (
    shown(b"Make Selection"), re.compile(re.escape(BALL_OFFERED)), shown(b"Press [Enter]"),
    shown(b'"Q"uit.'), shown(b"See High Scores"))
BALLS = 20
FLOCK = re.compile(r"^\d+ +(\d+\.\d+) flock\(\d+, LOCK_EX\|LOCK_NB\) += (-?\d+).*<(\d+\.\d+)>$",
                   re.M)


def lock_waits(trace_text):
    """The wait of each taking of the lock, in seconds, in the order of the visit."""
    waits, first_try = [], None
    for stamp, result, took in FLOCK.findall(trace_text):
        started = float(stamp)
        first_try = started if first_try is None else first_try
        if result == "0":
            waits.append(started + float(took) - first_try)
            first_try = None
    return waits


class Caller:
    """One caller's socket and where it is in its visit."""

    def __init__(self, number, sock):
        self.number = number
        self.sock = sock
        self.received = bytearray()
        self.scan_from = 0
        self.balls = 0
        self.step = "menu"
        self.closed = False

    def seen(self, pattern):
        found = pattern.search(self.received, self.scan_from)
        if found is None:
            return False
        self.scan_from = found.end()
        return True

    def advance(self):
        """Answers what the door now shows; several steps may be ready at once."""
        while True:
            if self.step == "menu" and self.seen(MENU):
                self.sock.sendall(b"s")
                self.step = "balls"
            elif self.step == "balls" and self.seen(BALL):
                # Comments off first, as a caller in a hurry does: they only add pauses.
                keys = b"5" if self.balls % 2 == 0 else b"  "
                self.sock.sendall(b"c" + keys if self.balls == 0 else keys)
                self.balls += 1
                if self.balls == BALLS:
                    self.step = "enter"
            elif self.step == "enter" and self.seen(ENTER):
                self.sock.sendall(b"\r")
                self.step = "make-up"
            elif self.step == "make-up" and self.seen(MAKE_UP):
                self.sock.sendall(b"q")
                self.step = "high scores"
            elif self.step == "high scores" and self.seen(HIGH_SCORES):
                self.sock.sendall(b"n")
                self.step = "farewell"
            else:
                return


def games_in_player_file(path):
    return sum(int(record["games"] or "0") for record in read_players(path))


def run(count):
    node = Node()
    configure_door32_node(node, games="1")
    work = tempfile.mkdtemp(prefix="zandrel-bench-")
    listener = Listener()
    callers, doors = [], []
    started = time.monotonic()
    try:
        for number in range(count):
            sock = socket.create_connection(("127.0.0.1", listener.port))
            conn = listener.accept(negotiate=False)
            drop_dir = os.path.join(work, "drop%02d" % number)
            os.mkdir(drop_dir)
            drop = os.path.join(drop_dir, "DOOR32.SYS")
            with open(drop, "wb") as f:
                lines = door32_lines(conn.fileno(), name="Bowler%02d Caller" % number)
                f.write(b"".join(line.encode() + b"\r\n" for line in lines))
            trace = os.path.join(work, "flock%02d" % number)
            usage = os.path.join(work, "usage%02d" % number)
            argv = ["strace", "-f", "-qq", "--seccomp-bpf", "-ttt", "-T", "-e", "trace=flock",
                    "-o", trace, "/usr/bin/time", "-o", usage, "-f", "%U %S %M",
                    DOOR, "1", "--dropfile", drop]
            doors.append((subprocess.Popen(argv, cwd=node.dir, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL,
                                           pass_fds=(conn.fileno(),)), trace, usage))
            conn.close()
            sock.setblocking(False)
            callers.append(Caller(number, sock))
        by_fd = {c.sock.fileno(): c for c in callers}
        while any(not c.closed for c in callers):
            ready, _, _ = select.select([c.sock for c in callers if not c.closed], [], [], 60)
            if not ready:
                raise SystemExit("no caller heard anything for a minute: %s"
                                 % sorted({c.step for c in callers if not c.closed}))
            for sock in ready:
                caller = by_fd[sock.fileno()]
                try:
                    data = sock.recv(65536)
                except BlockingIOError:
                    continue
                except ConnectionResetError:
                    data = b""
                if not data:
                    caller.closed = True
                    sock.close()
                    continue
                caller.received += data
                caller.advance()
        codes = [door.wait(timeout=120) for door, _, _ in doors]
        wall = time.monotonic() - started
    finally:
        listener.close()

    bowled = sum(1 for c in callers if c.step == "farewell")
    recorded = games_in_player_file(node.path("Zandrel.dat"))
    cpu, peak_kb, waits, lock_counts = [], [], [], []
    for _, trace, usage in doors:
        with open(usage) as f:
            user, system, rss = f.read().split()[-3:]
        cpu.append(float(user) + float(system))
        peak_kb.append(int(rss))
        with open(trace) as f:
            takings = lock_waits(f.read())
        lock_counts.append(len(takings))
        if takings:
            waits.append(takings[-1])
    shutil.rmtree(work, ignore_errors=True)
    node.remove()
    return {
        "count": count, "wall": wall, "codes": codes, "bowled": bowled, "recorded": recorded,
        "cpu": cpu, "peak_kb": peak_kb, "waits": waits, "lock_counts": lock_counts,
    }


def report(r):
    games = max(r["bowled"], 1)
    print("== %d callers at once on one node folder" % r["count"])
    print("  wall time for all games:     %.1f s" % r["wall"])
    print("  exit codes:                  %s" % sorted(set(r["codes"])))
    print("  games bowled / recorded:     %d / %d" % (r["bowled"], r["recorded"]))
    print("  CPU time per game:           %.3f s (total %.2f s; slowest door %.3f s)"
          % (sum(r["cpu"]) / games, sum(r["cpu"]), max(r["cpu"])))
    print("  door's peak memory (max RSS): %d KB (median %d KB)"
          % (max(r["peak_kb"]), statistics.median(r["peak_kb"])))
    waits_ms = [w * 1000 for w in r["waits"]]
    print("  RecordGame's lock wait:      median %.3f ms, worst %.3f ms (%d visits; "
          "lock takings per visit: %s)"
          % (statistics.median(waits_ms), max(waits_ms), len(waits_ms),
             sorted(set(r["lock_counts"]))))
    print("  load average after:          %.2f" % os.getloadavg()[0])


def main():
    counts = [int(a) for a in sys.argv[1:]] or [16, 64]
    for count in counts:
        report(run(count))


if __name__ == "__main__":
    main()
