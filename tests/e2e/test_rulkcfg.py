"""Rulkcfg on a pseudo-terminal: a scripted sysop answers the eight questions while an
independent terminal emulator shows what the sysop sees; then a node it configured for
DOOR32.SYS is played by a telnet caller, the door started as a socket door with the node number
alone."""

import os
import shutil
import signal
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ansi_terminal import Program, build_dir  # noqa: E402
from door_session import DOOR, MENU_CAPTION, Node  # noqa: E402
from telnet_host import TelnetCall  # noqa: E402

RULKCFG = os.path.join(build_dir(), "config", "Rulkcfg")

BLACK, BLUE, GREY, YELLOW, WHITE = 0, 1, 7, 14, 15
BACKSPACE, CTRL_H = "\x7f", "\x08"

# Runs Rulkcfg under bash (which lets a foreground command finish before it runs a trap) that notes the terminal's settings (stty -g) before and after it
# and keeps its standard error apart: $0 Rulkcfg, $1 before, $2 after, $3 error file, then any
# command put in front of Rulkcfg.
WRAPPER = ('trap : INT TERM; before=$1 after=$2 errors=$3; shift 3; stty -g > "$before"; '
           '"$@" "$0" 2> "$errors"; code=$?; stty -g > "$after"; exit $code')

# The questions as the sysop sees them: the question on row 12, some help lines with the
# color of their first character, where the answer is typed, and the keys the sysop types.
QUESTIONS = [
    ("Select your BBS userfile type from the list below: \u2592",
     [(11, 14, "(", WHITE), (12, 14, "1", YELLOW), (13, 14, ")-QBBS/RA  (", WHITE),
      (11, 15, "(5)-Spitfire (6)-Wildcat 3.x (7)-WWIV (8)-DOOR32.SYS", WHITE),
      (12, 15, "5", YELLOW), (50, 15, "8", YELLOW),
      (12, 16, "Note", YELLOW),
      (16, 16, ": If you do not run one of these BBS types you must", BLACK),
      (12, 17, "use a converter to create one of the above Userfiles.", BLACK)],
     (63, 12), "9" + BACKSPACE + "1"),
    ("Enter node number this config file will be used for: \u2592",
     [(10, 14, "    Valid node numbers are 1 through 9. Enter the NODE    ", BLACK),
      (10, 16, "    change this number, comport, userfile, accordingly.   ", BLACK),
      (12, 17, "   Please read Zandrel.doc for full details on this.   ", WHITE)],
     (65, 12), "2"),
    ("Enter path to userfile: " + "\u2592" * 30,
     [(14, 14, '   Example: "C:\\RA"    --> path to Dorinfo1.def     ', WHITE),
      (12, 17, '"Rulkcfg.exe" for more information if you are not sure.', BLACK)],
     (36, 12), "/srv/bbx" + BACKSPACE + "s/nodd" + CTRL_H + "e2"),
    ("Select number of games allowed per day. [1,2,3]:   \u2592  ",
     [(12, 14, "You can configure Zandrel to allow 1 to 3 games per day", WHITE),
      (12, 15, "Starting with ver 1.2 the sysop may configure Zandrel to", BLACK),
      (12, 17, " " * 55, BLACK)],
     (63, 12), "3"),
    ('Do you want to allow "Straight Roll" Key. [Y/N]:   \u2592',
     [(12, 14, 'You can now allow the user to have a "Straight Roll" key.', WHITE),
      (12, 15, "I FEEL THIS IS CHEATING but I had a request to put in a   ", BLACK),
      (12, 17, 'roll a straight ball for you. Allow "', BLACK), (49, 17, "Y", YELLOW),
      (50, 17, '" - Disallow "', BLACK), (64, 17, "N", YELLOW), (65, 17, '"', BLACK)],
     (63, 12), "Y"),
    ("Please Enter the ComPort you are using [COM1-COM4]: \u2592",
     [(12, 14, "      Zandrel has support for Com1 through Com4          ", WHITE),
      (12, 15, "      Enter only the number. [1, 2, 3, or 4]           ", WHITE),
      (12, 16, " " * 55, WHITE)],
     (64, 12), "COM2"),
    ("If you lock your ComPort enter locked rate here: " + "\u2592" * 5,
     [(12, 14, "Since locked bauds usually use modem buffers which can", WHITE),
      (12, 17, "to work, put your locked rate above. Else, hit Enter ", WHITE)],
     (61, 12), ""),
    ("Enter Full Path and FileName of Bulletins to create:   ",
     [(12, 14, "  ANSI Bulletin:  " + "\u2592" * 36 + "  ", WHITE),
      (12, 15, "        Example:  C:\\RA\\TXTFILES\\ZAVODAZA.ANS             ", YELLOW),
      (12, 16, "  ASCII Bulletin: " + "\u2592" * 36 + "  ", WHITE),
      (12, 17, "        Example : C:\\RA\\TXTFILES\\ZAVODAZA.ASC             ", YELLOW)],
     (30, 14), "/srv/bbs/txt/hirulk.ans"),
]

EXPECTED_FILE = (b"COMCOM2\r\nNO\r\n3\r\n1 /srv/bbs/node2/dorinfo1.def\r\n"
                 b"/srv/bbs/txt/hirulk.ans\r\nHiRulk.asc\r\nY\r\n")


class RulkcfgRun(unittest.TestCase):
    """Rulkcfg started in a scratch node folder, and the sysop's way of answering it."""

    def setUp(self):
        self.node_dir = self.make_node_dir()
        self.notes = tempfile.mkdtemp(prefix="rulkcfg-notes-")
        os.chmod(self.node_dir, 0o755)

    def tearDown(self):
        os.chmod(self.node_dir, 0o755)
        shutil.rmtree(self.node_dir)
        shutil.rmtree(self.notes)

    def make_node_dir(self):
        return tempfile.mkdtemp(prefix="rulkcfg-node-")

    def start(self, in_front=()):
        notes = [os.path.join(self.notes, n) for n in ("before", "after", "errors")]
        self.program = Program(["/bin/bash", "-c", WRAPPER, RULKCFG] + notes + list(in_front),
                               self.node_dir)
        return self.program

    def note(self, name):
        with open(os.path.join(self.notes, name)) as f:
            return f.read()

    def assert_terminal_restored(self):
        self.assertEqual(self.note("after"), self.note("before"))

    def wait_for_question(self, question, field):
        screen = self.program.console.screen
        self.program.wait_for(
            lambda: screen.text(12, 12, len(question)) == question and screen.cursor_at() ==
            (field[1], field[0]), what="question %r" % question)

    def answer(self, question, help_lines, field, keys):
        screen = self.program.console.screen
        self.wait_for_question(question, field)
        self.assertEqual(screen.color(12, 12), (WHITE, GREY), question)
        for column, row, text, color in help_lines:
            self.assertEqual(screen.text(row, column, len(text)), text)
            self.assertEqual(screen.color(row, column), (color, GREY), text)
        self.program.send(keys)
        if keys:
            # The echo stands in the field, in black on light grey.
            self.program.wait_for(lambda: screen.cursor_at() != (field[1], field[0]),
                                  what="echo of %r" % keys)
            self.assertEqual(screen.color(field[1], field[0]), (BLACK, GREY))
        self.program.send("\r")

    def answer_all(self, last_answer, answers=None):
        """Answers every question: with the keys of QUESTIONS, or with `answers` in their
        place, then `last_answer` for the plain-text bulletin."""
        for i, (question, help_lines, field, keys) in enumerate(QUESTIONS):
            self.answer(question, help_lines, field, keys if answers is None else answers[i])
        self.program.wait_for(
            lambda: self.program.console.screen.cursor_at() == (16, 30), what="second bulletin")
        self.program.send(last_answer + "\r")



class RulkcfgTest(RulkcfgRun):
    def test_answers_make_the_file_and_the_screen_closes(self):
        program = self.start()
        screen = program.console.screen
        program.wait_for_text("Zandrel Configuration File Utility")
        self.assertEqual(screen.text(1, 1, 3), "\u2591" * 3)
        self.assertEqual(screen.color(1, 1), (WHITE, BLUE))
        self.assertEqual(screen.find("Zandrel Configuration File Utility")[0], 4)
        row, column = screen.find("ver1.5")
        self.assertEqual(row, 5)
        self.assertEqual(screen.color(row, column), (YELLOW, GREY))
        self.assertEqual(screen.text(10, 8, 1) + screen.text(18, 70, 1), "\u250c\u2518")

        self.answer_all("")
        program.wait_for_text("Zandrel2.cfg Written Successfully")
        self.assertEqual(screen.find("Zandrel2.cfg Written Successfully"), (16, 25))
        self.assertEqual(screen.color(16, 25), (BLUE, GREY))
        self.assertEqual(screen.text(12, 12, 55),
                         "   Writing Zandrel2.cfg with your information now...   ")
        self.assertEqual(screen.color(12, 15), (YELLOW, GREY))
        self.assertEqual(screen.color(12, 23), (BLACK, GREY))
        self.assertEqual(screen.text(14, 12, 55), " " * 55)

        self.assertEqual(program.wait_exit(), 0)
        self.assertTrue(screen.row_text(25).startswith("Thanks for Playing Zandrel - "))
        self.assertEqual(screen.color(25, 1), (GREY, BLACK))
        for row in range(1, 25):
            self.assertEqual(screen.row_text(row), " " * 80, "row %d" % row)
        with open(os.path.join(self.node_dir, "zandrel2.cfg"), "rb") as f:
            self.assertEqual(f.read(), EXPECTED_FILE)
        self.assertEqual(os.listdir(self.node_dir), ["zandrel2.cfg"])
        self.assertEqual(self.note("errors"), "")
        self.assert_terminal_restored()

    def test_a_directory_that_cannot_be_written_is_an_error(self):
        os.chmod(self.node_dir, 0o555)
        # Root writes anywhere: answer as an ordinary user then.
        in_front = (["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
                    if os.geteuid() == 0 else [])
        program = self.start(in_front)
        self.answer_all("")
        self.assertEqual(program.wait_exit(), 2)
        self.assertEqual(self.note("errors"), "Rulkcfg: zandrel2.cfg: Permission denied\n")
        self.assertIsNone(program.console.screen.find("Written Successfully"))
        self.assertEqual(os.listdir(self.node_dir), [])
        self.assert_terminal_restored()

    def test_breaking_off_writes_nothing_and_restores_the_terminal(self):
        for how in ("ctrl-c", "sigterm"):
            with self.subTest(how):
                program = self.start()
                question, help_lines, field, keys = QUESTIONS[0]
                self.answer(question, help_lines, field, keys)
                self.wait_for_question(QUESTIONS[1][0], QUESTIONS[1][2])
                program.send("2")
                if how == "ctrl-c":
                    program.send("\x03")
                else:
                    os.killpg(os.getpgid(program.child.pid), signal.SIGTERM)
                self.assertEqual(program.wait_exit(), 1)
                self.assertEqual(os.listdir(self.node_dir), [])
                self.assert_terminal_restored()


class Door32NodeTest(RulkcfgRun):
    """Rulkcfg's answers for a Synchronet node: type 8 and the node's folder, where the BBS
    writes DOOR32.SYS in upper case. The door then finds the file, its caller's name and time
    and the caller's socket from that file alone."""

    def make_node_dir(self):
        self.node = Node()  # with a local DORINFO1.DEF for JOHN SMITH, which must not be read
        self.call = None
        return self.node.dir

    def tearDown(self):
        if self.call is not None:
            self.call.close()
        super().tearDown()

    def test_a_door32_node_plays_without_dropfile(self):
        bbs_node = os.path.join(self.node.dir, "bbs-node1")
        program = self.start()
        self.answer_all("", answers=["8", "1", bbs_node, "3", "Y", "1", "", ""])
        self.assertEqual(program.wait_exit(), 0)
        drop_path = bbs_node + "/door32.sys"
        self.assertLessEqual(len(drop_path), 50, "the door keeps 50 characters of the path")
        with open(self.node.path("zandrel1.cfg"), "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[3], b"8 " + drop_path.encode())

        self.call = TelnetCall(DOOR, self.node, command=["1"])
        self.assertTrue(os.path.exists(os.path.join(bbs_node, "DOOR32.SYS")))
        call, caller = self.call, self.call.caller.screen
        call.wait_for_caller_text(MENU_CAPTION)
        call.wait_for(lambda: "Trial Caller" in call.sysop.row_text(25), what="the status line")
        # The name and the time from DOOR32.SYS (546 minutes, less the two the door keeps).
        self.assertIn("Time Remaining: 544", call.sysop.row_text(25))
        call.caller.types(b"s")
        call.wait_for_caller_text("Player Information")
        self.assertIsNotNone(caller.find("Trial"), caller.dump())
        # A straight roll from the middle of the lane: the first ball's mark on the sheet.
        call.wait_for(lambda: caller.text(22, 11, 1) == "O", what="the ball ready")
        call.caller.types(b"5")
        call.wait_for(lambda: caller.text(3, 25, 1) not in (" ", ""), what="the first mark")
        self.assertIn(caller.text(3, 25, 1), "-123456789X")
        call.caller.close()
        self.assertEqual(call.wait_exit(timeout=20.0), 0)


if __name__ == "__main__":
    unittest.main()
