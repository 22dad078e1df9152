"""Benchmark: how much a whole game takes beyond the pauses the game itself prescribes.

Usage: /usr/bin/python3 bench/game_pauses.py   (after scripts/build; needs strace)

One scripted game in a local session on a pseudo-terminal, the clock frozen so that every
run plays the same game, every key typed ahead so that the door never waits for the caller:
"S", comments off, ten frames of a straight roll and a gutter ball, Enter, quit the make-up
days, no high scores. A first run under strace sums the pauses the door asks for (its
nanosleep calls); a second run without strace measures the wall time from start to exit.
The door's own work is the difference."""

import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from ansi_terminal import Program  # noqa: E402
from door_session import DOOR, Node  # noqa: E402

FROZEN = {"FAKETIME": "1996-03-07 21:05:00"}
KEYS = b"s" + b"c" + b"5  " * 10 + b"\r" + b"q" + b"n"
SLEEP = re.compile(r"nanosleep\((?:CLOCK_\w+, \d+, )?\{tv_sec=(\d+), tv_nsec=(\d+)\}")


def play(wrapper=()):
    """Plays the scripted game; the wall time from the first key to the exit."""
    node = Node()
    node.write_config("1", games="1")
    env = dict(FROZEN, LD_PRELOAD="/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
               FAKETIME_DONT_FAKE_MONOTONIC="1")
    try:
        door = Program(list(wrapper) + [DOOR, "1"], node.dir, env)
        door.wait_for_text("Make Selection", timeout=30)
        started = time.monotonic()
        door.send(KEYS)
        code = door.wait_exit(timeout=600)
        elapsed = time.monotonic() - started
        if code != 0:
            raise SystemExit("the door ended with %s" % code)
        return elapsed
    finally:
        node.remove()


def main():
    trace = tempfile.NamedTemporaryFile(prefix="zandrel-sleeps-", delete=False).name
    play(["strace", "-f", "-qq", "-e", "trace=nanosleep,clock_nanosleep", "-o", trace])
    with open(trace) as f:
        sleeps = SLEEP.findall(f.read())
    pauses = sum(int(s) + int(ns) / 1e9 for s, ns in sleeps)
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
