"""Rulkcfg on a pseudo-terminal: a scripted sysop answers the eight questions while an
independent terminal emulator shows what the sysop sees."""

import os
import shutil
import signal
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ansi_terminal import Program, build_dir  # noqa: E402

RULKCFG = os.path.join(build_dir(), "config", "Rulkcfg")

BLACK, BLUE, GREY, YELLOW, WHITE = 0, 1, 7, 14, 15
BACKSPACE, CTRL_H = "\x7f", "\x08"

# Runs Rulkcfg under bash (which lets a foreground command finish before it runs a trap) that notes the terminal's settings (stty -g) before and after it
# and keeps its standard error apart: $0 Rulkcfg, $1 before, $2 after, $3 error file, then any
# command put in front of Rulkcfg.
WRAPPER = ('trap : INT TERM; before=$1 after=$2 errors=$3; shift 3; stty -g > "$before"; '
           '"$@" "$0" 2> "$errors"; code=$?; stty -g > "$after"; exit $code')

# The questions as the sysop sees them: the question on row 12, some help lines with the
# colour of their first character, where the answer is typed, and the keys the sysop types.
QUESTIONS = [
    ("Select your BBS userfile type from the list below: \u2592",
     [(11, 14, "(", WHITE), (12, 14, "1", YELLOW), (13, 14, ")-QBBS/RA  (", WHITE),
      (11, 15, "(5)-Spitfire (6)-Wildcat 3.x (7)-WWIV", WHITE), (12, 15, "5", YELLOW),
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


class RulkcfgTest(unittest.TestCase):
    def setUp(self):
        self.node_dir = tempfile.mkdtemp(prefix="rulkcfg-node-")
        self.notes = tempfile.mkdtemp(prefix="rulkcfg-notes-")
        os.chmod(self.node_dir, 0o755)

    def tearDown(self):
        os.chmod(self.node_dir, 0o755)
        shutil.rmtree(self.node_dir)
        shutil.rmtree(self.notes)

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
        self.assertEqual(screen.colour(12, 12), (WHITE, GREY), question)
        for column, row, text, colour in help_lines:
            self.assertEqual(screen.text(row, column, len(text)), text)
            self.assertEqual(screen.colour(row, column), (colour, GREY), text)
        self.program.send(keys)
        if keys:
            # The echo stands in the field, in black on light grey.
            self.program.wait_for(lambda: screen.cursor_at() != (field[1], field[0]),
                                  what="echo of %r" % keys)
            self.assertEqual(screen.colour(field[1], field[0]), (BLACK, GREY))
        self.program.send("\r")

    def answer_all(self, last_answer):
        for question, help_lines, field, keys in QUESTIONS:
            self.answer(question, help_lines, field, keys)
        self.program.wait_for(
            lambda: self.program.console.screen.cursor_at() == (16, 30), what="second bulletin")
        self.program.send(last_answer + "\r")

    def test_answers_make_the_file_and_the_screen_closes(self):
        program = self.start()
        screen = program.console.screen
        program.wait_for_text("Zandrel Configuration File Utility")
        self.assertEqual(screen.text(1, 1, 3), "\u2591" * 3)
        self.assertEqual(screen.colour(1, 1), (WHITE, BLUE))
        self.assertEqual(screen.find("Zandrel Configuration File Utility")[0], 4)
        row, column = screen.find("ver1.5")
        self.assertEqual(row, 5)
        self.assertEqual(screen.colour(row, column), (YELLOW, GREY))
        self.assertEqual(screen.text(10, 8, 1) + screen.text(18, 70, 1), "\u250c\u2518")

        self.answer_all("")
        program.wait_for_text("Zandrel2.cfg Written Successfully")
        self.assertEqual(screen.find("Zandrel2.cfg Written Successfully"), (16, 25))
        self.assertEqual(screen.colour(16, 25), (BLUE, GREY))
        self.assertEqual(screen.text(12, 12, 55),
                         "   Writing Zandrel2.cfg with your information now...   ")
        self.assertEqual(screen.colour(12, 15), (YELLOW, GREY))
        self.assertEqual(screen.colour(12, 23), (BLACK, GREY))
        self.assertEqual(screen.text(14, 12, 55), " " * 55)

        self.assertEqual(program.wait_exit(), 0)
        self.assertTrue(screen.row_text(25).startswith("Thanks for Playing Zandrel - "))
        self.assertEqual(screen.colour(25, 1), (GREY, BLACK))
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


if __name__ == "__main__":
    unittest.main()
