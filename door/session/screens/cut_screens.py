#!/usr/bin/python3
"""Cuts the door's ANSI pictures into the pieces the door sends and writes them as a C++ table.

Each picture in this folder is one continuous stream of code page 437 bytes. A piece is sent
with one SendText and holds at most 255 characters, so a picture is cut into exactly the
number of pieces its manifest line names, as evenly as the seams allow. At every seam the
piece ends with CSI "40m" CSI "s" and the next one begins with CSI "u" and selects the colors
that were current at the cut again, so a piece can be cut anywhere between two sequences.

Usage: cut_screens.py MANIFEST OUTPUT.inc
"""

import os
import re
import sys

MAX_PIECE = 255
ESC = 0x1B
SEAM_END = b"\x1b[40m\x1b[s"
SEAM_START = b"\x1b[u"
RESET = b"\x1b[0m"
ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]
PC_TO_ANSI = [0, 4, 2, 6, 1, 5, 3, 7]
SEQUENCE = re.compile(rb"\x1b\[([0-9;]*)([A-Za-z])")


class PictureError(Exception):
    pass


class Token:
    """One printable character or one control sequence, with the state after it."""

    def __init__(self, data, printable):
        self.data = data
        self.printable = printable
        self.color_after = None      # (foreground 0-15, background 0-7) or None if unset
        self.column_after = 1
        self.full_color = False      # a rendition that sets foreground and background alone


def numbers(params):
    return [int(p) if p else 0 for p in params.split(b";")] if params else []


def tokenize(name, data):
    tokens = []
    at = 0
    row, column = 1, 1
    bold, foreground, background, known = False, 7, 0, False
    while at < len(data):
        byte = data[at]
        if byte == ESC:
            m = SEQUENCE.match(data, at)
            if not m:
                raise PictureError("%s: byte %d: an escape that is no control sequence" % (name, at))
            params, final = m.group(1), m.group(2)
            token = Token(m.group(0), False)
            p = numbers(params)
            if final == b"H":
                if len(p) > 2:
                    raise PictureError("%s: byte %d: bad cursor position" % (name, at))
                row = (p[0] if p and p[0] else 1)
                column = (p[1] if len(p) > 1 and p[1] else 1)
            elif final in (b"C", b"D", b"B"):
                if len(p) > 1:
                    raise PictureError("%s: byte %d: bad cursor move" % (name, at))
                n = p[0] if p and p[0] else 1
                if final == b"C":
                    column += n
                elif final == b"D":
                    column -= n
                else:
                    row += n
            elif final == b"J":
                if p != [2]:
                    raise PictureError("%s: byte %d: only the whole display is erased" % (name, at))
                row, column = 1, 1
            elif final == b"m":
                token.full_color = bool(p) and p[0] in (0, 1) and (
                    any(30 <= n <= 37 for n in p)) and (p[0] == 0 or any(40 <= n <= 47 for n in p))
                for n in p or [0]:
                    if n == 0:
                        bold, foreground, background = False, 7, 0
                    elif n == 1:
                        bold = True
                    elif 30 <= n <= 37:
                        foreground = ANSI_TO_PC[n - 30]
                    elif 40 <= n <= 47:
                        background = ANSI_TO_PC[n - 40]
                    else:
                        raise PictureError("%s: byte %d: rendition %d is not used" % (name, at, n))
                known = True
            else:
                # Save and restore belong to the seams; nothing else is understood by the
                # consoles the door draws on.
                raise PictureError("%s: byte %d: sequence %r is not allowed" % (name, at, m.group(0)))
            at = m.end()
        else:
            if byte < 0x20 or byte == 0x7F:
                raise PictureError("%s: byte %d: control character %d" % (name, at, byte))
            if not known:
                raise PictureError("%s: byte %d: text before any color" % (name, at))
            if column >= 80:
                # Column 80 makes some consoles wrap and others wait: the pictures keep clear.
                raise PictureError("%s: byte %d: text in column 80 or beyond" % (name, at))
            token = Token(data[at:at + 1], True)
            column += 1
            at += 1
        if not 1 <= row <= 25 or not 1 <= column <= 80:
            raise PictureError("%s: byte %d: cursor leaves the screen" % (name, at))
        token.color_after = (foreground + (8 if bold else 0), background) if known else None
        token.column_after = column
        tokens.append(token)
    return tokens


def check_frame(name, data):
    if data.startswith(b"\x1b[40m\x1b[2J"):
        return
    if b"\x1b[2J" in data:
        raise PictureError("%s: a whole-screen picture begins with CSI 40m CSI 2J" % name)
    if not re.match(rb"\x1b\[[0-9;]*H", data):
        raise PictureError("%s: a partial picture begins by placing the cursor" % name)


def color_sequence(color):
    foreground, background = color
    if foreground >= 8:
        text = "1;3%d" % PC_TO_ANSI[foreground - 8]
    else:
        text = "0;3%d" % PC_TO_ANSI[foreground]
    return ("\x1b[%s;4%dm" % (text, PC_TO_ANSI[background])).encode()


class Cutter:
    def __init__(self, tokens):
        self.tokens = tokens
        self.offsets = [0]
        for t in tokens:
            self.offsets.append(self.offsets[-1] + len(t.data))
        drawn = 0
        self.cuttable = [False] * (len(tokens) + 1)
        for i in range(1, len(tokens)):
            before = tokens[i - 1]
            drawn += before.printable
            self.cuttable[i] = drawn > 0 and before.color_after is not None
        self.printables = [0]
        for t in tokens:
            self.printables.append(self.printables[-1] + t.printable)

    def piece(self, start, end):
        data = b"".join(t.data for t in self.tokens[start:end])
        if start > 0:
            head = SEAM_START
            if not self.tokens[start].full_color:
                head += color_sequence(self.tokens[start - 1].color_after)
            data = head + data
        if end < len(self.tokens):
            data += SEAM_END
        return data

    def length(self, start, end):
        n = self.offsets[end] - self.offsets[start]
        if start > 0:
            n += len(SEAM_START)
            if not self.tokens[start].full_color:
                n += len(color_sequence(self.tokens[start - 1].color_after))
        if end < len(self.tokens):
            n += len(SEAM_END)
        return n

    def greedy(self, limit):
        """Cut points that make pieces as long as possible within the limit, or None."""
        cuts = [0]
        n = len(self.tokens)
        while cuts[-1] < n:
            start = cuts[-1]
            best = None
            end = start + 1
            while end <= n:
                if (end == n or self.cuttable[end]) and self.printables[end] > self.printables[start]:
                    if self.length(start, end) <= limit:
                        best = end
                    elif self.offsets[end] - self.offsets[start] > limit:
                        break
                end += 1
            if best is None:
                return None
            cuts.append(best)
        return cuts

    def split_longest(self, cuts):
        """Splits the longest piece in two at the most even allowed point."""
        order = sorted(range(len(cuts) - 1), key=lambda i: -self.length(cuts[i], cuts[i + 1]))
        for i in order:
            start, end = cuts[i], cuts[i + 1]
            candidates = [k for k in range(start + 1, end) if self.cuttable[k]
                          and self.printables[k] > self.printables[start]
                          and self.printables[end] > self.printables[k]]
            if candidates:
                k = min(candidates,
                        key=lambda k: max(self.length(start, k), self.length(k, end)))
                return cuts[:i + 1] + [k] + cuts[i + 1:]
        return None

    def cut(self, count):
        low, high = 1, MAX_PIECE
        if self.greedy(high) is None or len(self.greedy(high)) - 1 > count:
            raise PictureError("does not fit into %d pieces of %d characters" % (count, MAX_PIECE))
        while low < high:
            middle = (low + high) // 2
            cuts = self.greedy(middle)
            if cuts is not None and len(cuts) - 1 <= count:
                high = middle
            else:
                low = middle + 1
        cuts = self.greedy(low)
        while len(cuts) - 1 < count:
            cuts = self.split_longest(cuts)
            if cuts is None:
                raise PictureError("cannot be cut into %d pieces" % count)
        pieces = [self.piece(cuts[i], cuts[i + 1]) for i in range(count)]
        if max(len(p) for p in pieces) > MAX_PIECE:
            raise PictureError("does not fit into %d pieces of %d characters" % (count, MAX_PIECE))
        return pieces


def cut_picture(name, data, count):
    check_frame(name, data)
    if not data.endswith(RESET):
        raise PictureError("%s: a picture ends with CSI 0m" % name)
    tokens = tokenize(name, data)
    try:
        return Cutter(tokens).cut(count)
    except PictureError as e:
        raise PictureError("%s: %s" % (name, e))


def cxx_literal(piece):
    out = []
    for byte in piece:
        if byte in (0x22, 0x5C, 0x3F) or byte < 0x20 or byte >= 0x7F:
            out.append("\\%03o" % byte)
        else:
            out.append(chr(byte))
    return '"' + "".join(out) + '"'


def read_manifest(path):
    entries = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            if len(fields) != 3 or not fields[2].isdigit():
                raise PictureError("%s:%d: expected NAME FILE PIECES" % (path, number))
            entries.append((fields[0], fields[1], int(fields[2])))
    return entries


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: cut_screens.py MANIFEST OUTPUT.inc\n")
        return 2
    manifest, output = argv[1], argv[2]
    folder = os.path.dirname(os.path.abspath(manifest))
    lines = ["// Generated by door/session/screens/cut_screens.py from the pictures in",
             "// door/session/screens/: edit those, not this file.", ""]
    try:
        for name, filename, count in read_manifest(manifest):
            with open(os.path.join(folder, filename), "rb") as f:
                pieces = cut_picture(filename, f.read(), count)
            lines.append("constexpr std::string_view k%sPieces[] = {" % name)
            for piece in pieces:
                lines.append("    %s," % cxx_literal(piece))
            lines.append("};")
            lines.append("")
    except (PictureError, OSError) as e:
        sys.stderr.write("cut_screens: %s\n" % e)
        return 1
    text = "\n".join(lines)
    if not os.path.exists(output) or open(output).read() != text:
        with open(output, "w") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
