#!/usr/bin/env python3
"""Fails when a file includes a header from a layer above its own.

The layers, bottom to top. A file may include headers of its own folder and of the layers
below; folders of the same rank (the game and the records) may not include each other. Each
state header belongs to the layer that owns it, and the visit's composition (door/visit/door.h)
to the visit. Tests and their support (files named *_test.cc, folders named testing or bench)
stand above every layer: they put the whole door on fakes.
"""
import pathlib
import re
import sys

# (path, layer, rank): the league's FTN carriage sits above the records; rank 7 is the league's,
# between it and the visit that shows the league's page.
LAYERS = [
    ("platform", "platform", 0),
    ("nodecfg", "nodecfg", 1),
    ("door/line", "line", 2),
    ("door/session", "session", 3),
    ("door/bbs", "bbs", 4),
    ("door/game", "game", 5),
    ("door/records", "records", 5),
    ("league/ftn", "league ftn", 6),
    ("league", "league", 7),
    ("door/visit", "visit", 8),
    ("door/main.cc", "main", 9),
]

TEST_FOLDERS = {"testing", "bench"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    for folder, layer, rank in LAYERS:
        if path == folder or path.startswith(folder + "/"):
            return layer, rank
    return None


def main():
    top = pathlib.Path(sys.argv[1])
    faults = []
    for root in ("platform", "nodecfg", "door", "league"):
        for source in sorted((top / root).rglob("*")):
            if source.suffix not in (".h", ".cc"):
                continue
            name = source.relative_to(top).as_posix()
            if name.endswith("_test.cc") or TEST_FOLDERS & set(name.split("/")):
                continue
            own = layer_of(name)
            if own is None:
                faults.append(f"{name}: in no layer")
                continue
            for header in INCLUDE.findall(source.read_text(encoding="latin-1")):
                theirs = layer_of(header)
                if theirs is None or theirs[0] == own[0]:
                    continue
                if theirs[1] >= own[1]:
                    faults.append(f"{name}: includes {header} from {theirs[0]}, "
                                  f"which is not below {own[0]}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
