"""Benchmark: CPU time the door uses while a caller sits at the main menu.

Usage: /usr/bin/python3 bench/idle_cpu.py [SECONDS]   (after scripts/build)
A key wait must block in poll(); a door that spins here would eat a core of a multi-node
machine while its caller thinks."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from door_session import Node, start_door  # noqa: E402


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime + stime


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10.0
    node = Node()
    door = start_door(node)
    door.wait_for_text("Make Selection")
    before = cpu_seconds(door.child.pid)
    door.pump(seconds)
    used = cpu_seconds(door.child.pid) - before
    print("waited %.1f s at the main menu: %.3f s of CPU, %.3f%% of one core"
          % (seconds, used, 100.0 * used / seconds))
    door.send("qy")
    door.wait_exit()
    node.remove()


if __name__ == "__main__":
    main()
