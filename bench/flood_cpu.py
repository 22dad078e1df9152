"""Benchmark: the door's CPU while a caller floods its socket with random bytes at full
loopback speed, and how soon the key after the flood is answered.

Usage: /usr/bin/python3 bench/flood_cpu.py [SECONDS]   (after scripts/build)
Bytes beyond what a caller can type are thrown away unread once a rest, so that the flood
costs the door little and the sender's own flow control holds it back; the door must not
give a multi-node machine's core to one caller who sends junk."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from door_session import Node  # noqa: E402
from telnet_host import configure_door32_node, flood, wait_until_read  # noqa: E402
from test_bad_callers import cpu_seconds, raw_caller, receive_until  # noqa: E402


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10.0
    node = Node()
    configure_door32_node(node)
    caller, door = raw_caller(node)
    receive_until(caller, b"Make Selection")
    before = cpu_seconds(door.pid)
    sent = flood(caller, seconds)
    used = cpu_seconds(door.pid) - before
    flood_ended = time.monotonic()
    wait_until_read(caller)
    drained = time.monotonic() - flood_ended
    keyed = time.monotonic()
    caller.sendall(b"h")
    answered = b"High Scores" in receive_until(caller, b"High Scores")
    print("flooded %.1f s: %.1f MB taken by the connection, door's CPU %.3f s (%.2f%% of one "
          "core)" % (seconds, sent / 1e6, used, 100.0 * used / seconds))
    print("the door had read the rest %.2f s after the flood; the key after it %s in %.3f s"
          % (drained, "answered" if answered else "NOT answered", time.monotonic() - keyed))
    caller.close()
    door.wait(timeout=20)
    door.stderr.close()
    node.remove()


if __name__ == "__main__":
    main()
