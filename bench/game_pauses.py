"""Benchmark: how much a whole game takes beyond the pauses the game itself prescribes.

Usage: /usr/bin/python3 bench/game_pauses.py   (after scripts/build; needs strace)

One scripted game in a local session on a pseudo-terminal, the clock frozen so that every
run plays the same game, every key typed ahead so that the door never waits for the caller:
"S", comments off, ten frames of a straight roll and a gutter ball, Enter, quit the make-up
days, no high scores. A first run under strace recovers the pauses the door asks for from
its sleeps: the door keeps pauses that follow each other on one schedule, so each sleep is
what is left of its pause, and the pause is the step from the previous deadline to this one
(a sleep starting more than 20 ms after the previous deadline starts a new schedule). A
second run without strace measures the wall time from start to exit. The door's own work
is the difference."""

import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from ansi_terminal import Program  # noqa: E402
from door_session import DOOR, Node  # noqa: E402

FROZEN = {"FAKETIME": "1996-03-07 21:05:00"}
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
KEYS = b"s" + b"c" + b"5  " * 10 + b"\r" + b"q" + b"n"
SLEEP = re.compile(r"^(?:\d+ +)?(\d+\.\d+) (?:clock_)?nanosleep\((?:CLOCK_\w+, \d+, )?"
                   r"\{tv_sec=(\d+), tv_nsec=(\d+)\}", re.M)
SCHEDULE_SLACK = 0.020


def prescribed_pauses(trace_text):
    """The pauses, in seconds, behind the sleeps of an `strace -ttt` trace."""
    pauses, deadline = [], None
    for started, sec, nsec in SLEEP.findall(trace_text):
        started, left = float(started), int(sec) + int(nsec) / 1e9
        chained = deadline is not None and started - deadline < SCHEDULE_SLACK
        pause = (started + left - deadline) if chained else left
        pauses.append(round(pause * 1000) / 1000)
        deadline = started + left
    return pauses


def play(wrapper=()):
    """Plays the scripted game; the wall time from the first key to the exit."""
    node = Node()
    node.write_config("1", games="1")
    env = dict(FROZEN, LD_PRELOAD=FAKETIME_LIBRARY, FAKETIME_DONT_FAKE_MONOTONIC="1")
    if wrapper and wrapper[0] == "strace":
        # The frozen clock is the door's alone: strace's own timestamps must stay real.
        wrapper = [wrapper[0]] + ["-E", "LD_PRELOAD=" + env.pop("LD_PRELOAD")] + list(wrapper[1:])
    try:
        door = Program(list(wrapper) + [DOOR, "1"], node.dir, env)
        door.wait_for_text("Make Selection", timeout=30)
        started = time.monotonic()
        door.send(KEYS)
        # Read without rendering: a terminal emulator in Python is slower than the door and
        # would hold it up on a full pseudo-terminal.
        while True:
            try:
                if not os.read(door.child.child_fd, 65536):
                    break
            except OSError:
                break
        elapsed = time.monotonic() - started
        code = door.wait_exit(timeout=600)
        if code != 0:
            raise SystemExit("the door ended with %s" % code)
        return elapsed
    finally:
        node.remove()


def main():
    trace = tempfile.NamedTemporaryFile(prefix="zandrel-sleeps-", delete=False).name
    play(["strace", "-f", "-qq", "-ttt", "-e", "trace=nanosleep,clock_nanosleep", "-o", trace])
    with open(trace) as f:
        sleeps = [p for p in prescribed_pauses(f.read()) if p > 0]
    pauses = sum(sleeps)
    # The processor time tells the door's work apart from a busy machine's late wake-ups.
    wall = play(["/usr/bin/time", "-o", trace, "-f", "%U %S"])
    with open(trace) as f:
        cpu = sum(float(t) for t in f.read().split()[-2:])
    os.unlink(trace)
    print("pauses asked for: %.3f s in %d pauses" % (pauses, len(sleeps)))
    print("wall time:        %.3f s, %.2f%% over the pauses (ratio %.4f)"
          % (wall, 100.0 * (wall - pauses) / pauses, wall / pauses))
    print("door's CPU time:  %.3f s = %.2f%% of the pauses" % (cpu, 100.0 * cpu / pauses))
    print("load average:     %.2f" % os.getloadavg()[0])


if __name__ == "__main__":
    main()
