"""An independent view of what a terminal shows: pyte, taught the two habits of a DOS ANSI
console that it lacks (CSI s / CSI u save and restore the cursor; erase display homes it),
plus the programs under test run on pseudo-terminals."""

import codecs
import os
import select
import time

import pexpect
import pyte

# pyte's color names to PC color numbers (normal intensity).
PC_COLOR = {"black": 0, "blue": 1, "green": 2, "cyan": 3, "red": 4, "magenta": 5,
             "brown": 6, "white": 7, "default": 7}
PC_BACKGROUND = dict(PC_COLOR, default=0)


class AnsiScreen(pyte.Screen):
    def __init__(self, columns=80, lines=25):
        super().__init__(columns, lines)

    def erase_in_display(self, how=0, *args, **kwargs):
        super().erase_in_display(how, *args, **kwargs)
        if how == 2:
            self.cursor_position()

    def save_cursor_position(self, *args, **kwargs):
        self.saved_position = (self.cursor.y, self.cursor.x)

    def restore_cursor_position(self, *args, **kwargs):
        y, x = getattr(self, "saved_position", (0, 0))
        self.cursor.y, self.cursor.x = y, x

    # Rows and columns from 1, as the door counts them.
    def text(self, row, column, length):
        line = self.buffer[row - 1]
        return "".join(line[c].data for c in range(column - 1, column - 1 + length))

    def row_text(self, row):
        return self.text(row, 1, self.columns)

    def color(self, row, column):
        """(foreground 0-15, background 0-7) of a cell in PC numbers."""
        ch = self.buffer[row - 1][column - 1]
        fg = PC_COLOR.get(ch.fg, 7) + (8 if ch.bold else 0)
        return fg, PC_BACKGROUND.get(ch.bg, 0)

    def cursor_at(self):
        return self.cursor.y + 1, self.cursor.x + 1

    def find(self, text):
        """(row, column) of the first place the text stands, or None."""
        for r in range(1, self.lines + 1):
            c = self.row_text(r).find(text)
            if c >= 0:
                return r, c + 1
        return None

    def dump(self):
        return "\n".join(self.row_text(r).rstrip() for r in range(1, self.lines + 1))


class AnsiStream(pyte.Stream):
    csi = dict(pyte.Stream.csi, s="save_cursor_position", u="restore_cursor_position")


class Terminal:
    """A screen fed from bytes in a given encoding (UTF-8 for the sysop's console, code page
    437 for the caller's line)."""

    def __init__(self, encoding):
        self.screen = AnsiScreen()
        self.stream = AnsiStream(self.screen)
        self.decoder = codecs.getincrementaldecoder(encoding)("replace")
        self.raw = b""

    def feed(self, data):
        self.raw += data
        self.stream.feed(self.decoder.decode(data))


def cp437(text):
    """Code page 437 bytes written in the test as their characters."""
    return text.encode("cp437")


class Program:
    """A program on a pseudo-terminal of 80 x 25, watched through an AnsiScreen."""

    def __init__(self, argv, cwd, env=None):
        full_env = dict(os.environ, TERM="ansi", LANG="C.UTF-8")
        if env:
            full_env.update(env)
        self.child = pexpect.spawn(argv[0], argv[1:], cwd=str(cwd), env=full_env,
                                   dimensions=(25, 80), encoding=None)
        self.console = Terminal("utf-8")
        self.lines = []   # other pseudo-terminals to watch: (fd, Terminal)

    def add_line(self, fd, terminal):
        self.lines.append((fd, terminal))

    def pump(self, seconds=0.05):
        """Reads whatever arrives for a while."""
        end = time.time() + seconds
        while True:
            fds = [self.child.child_fd] + [fd for fd, _ in self.lines]
            left = max(0.0, end - time.time())
            try:
                ready, _, _ = select.select(fds, [], [], left)
            except (OSError, ValueError):
                return
            if not ready:
                return
            console_ended = False
            for fd in ready:
                try:
                    data = os.read(fd, 65536)
                except OSError:
                    data = b""
                if not data:
                    console_ended = console_ended or fd == self.child.child_fd
                    continue
                if fd == self.child.child_fd:
                    self.console.feed(data)
                else:
                    for line_fd, term in self.lines:
                        if line_fd == fd:
                            term.feed(data)
            if console_ended:
                # The program is gone: take what its lines still hold, then stop.
                self._drain_lines()
                return

    def _drain_lines(self):
        for fd, term in self.lines:
            while True:
                try:
                    ready, _, _ = select.select([fd], [], [], 0.05)
                    data = os.read(fd, 65536) if ready else b""
                except OSError:
                    data = b""
                if not data:
                    break
                term.feed(data)

    def wait_for(self, predicate, timeout=10.0, what="condition"):
        end = time.time() + timeout
        while time.time() < end:
            if predicate():
                return
            self.pump(0.05)
            if not self.child.isalive() and predicate():
                return
        if predicate():
            return
        raise AssertionError("timed out waiting for %s; sysop's screen:\n%s"
                             % (what, self.console.screen.dump()))

    def wait_for_text(self, text, timeout=10.0, terminal=None):
        term = terminal or self.console
        self.wait_for(lambda: term.screen.find(text) is not None, timeout, repr(text))

    def send(self, data):
        if isinstance(data, str):
            data = data.encode("latin-1")
        self.child.send(data)

    def wait_exit(self, timeout=10.0):
        end = time.time() + timeout
        while self.child.isalive() and time.time() < end:
            self.pump(0.05)
        self.pump(0.05)
        if self.child.isalive():
            self.child.terminate(force=True)
            raise AssertionError("program did not end; screen:\n" + self.console.screen.dump())
        import termios
        try:
            self.final_settings = termios.tcgetattr(self.child.child_fd)
        except termios.error:
            self.final_settings = None
        self.child.close()
        return self.child.exitstatus

    def terminal_settings(self):
        import termios
        return termios.tcgetattr(self.child.child_fd)


def build_dir():
    return os.environ.get("ZANDREL_BUILD", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
