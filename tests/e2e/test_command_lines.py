"""What the three programs do with their command lines: --help answers with the usage and
exit 0, an option they do not know is refused with exit 2 (Rulkcfg and logoview with the usage,
the door with one line that names it), the door takes the door kits' switches, and everything
else goes on as before (Rulkcfg still asks its questions, logoview still opens the file
named)."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ansi_terminal import Program, build_dir  # noqa: E402
from door_session import MENU_CAPTION, Node  # noqa: E402

PROGRAMS = {
    "Zandrel": os.path.join(build_dir(), "door", "Zandrel"),
    "Rulkcfg": os.path.join(build_dir(), "config", "Rulkcfg"),
    "logoview": os.path.join(build_dir(), "logo", "logoview"),
}

# program, arguments, exit code, where the usage goes ("stdout" or "stderr").
CASES = [
    ("Zandrel", ["--help"], 0, "stdout"),
    ("Rulkcfg", ["--help"], 0, "stdout"),
    ("Rulkcfg", ["-h"], 0, "stdout"),
    ("Rulkcfg", ["--verbose"], 2, "stderr"),
    ("Rulkcfg", ["--help", "--frobnicate"], 2, "stderr"),
    ("logoview", ["--help"], 0, "stdout"),
    ("logoview", ["-h"], 0, "stdout"),
    ("logoview", ["picture.pcx", "--help"], 0, "stdout"),
    ("logoview", ["--verbose"], 2, "stderr"),
    ("logoview", ["--outptu", "x.png"], 2, "stderr"),
    ("logoview", ["--output"], 2, "stderr"),
]


def run(program, arguments, cwd):
    return subprocess.run([PROGRAMS[program]] + arguments, cwd=cwd, capture_output=True,
                          text=True, timeout=30, stdin=subprocess.DEVNULL)


class UsageTest(unittest.TestCase):
    def test_help_and_unknown_options(self):
        with tempfile.TemporaryDirectory() as folder:
            for program, arguments, code, stream in CASES:
                with self.subTest(program=program, arguments=arguments):
                    result = run(program, arguments, folder)
                    self.assertEqual(result.returncode, code, result.stderr)
                    usage = result.stdout if stream == "stdout" else result.stderr
                    other = result.stderr if stream == "stdout" else result.stdout
                    self.assertTrue(usage.startswith("Usage: " + program), usage)
                    self.assertEqual(other, "")
                    # Nothing was written: no PNG, no configuration.
                    self.assertEqual(os.listdir(folder), [])


class DoorSwitchesTest(unittest.TestCase):
    def test_an_unknown_option_is_one_line_that_names_it(self):
        with tempfile.TemporaryDirectory() as folder:
            for option in ("-x", "--frobnicate", "-SOCKETS"):
                with self.subTest(option):
                    result = run("Zandrel", ["1", option], folder)
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stderr,
                                     "Zandrel: unknown option %s; see Zandrel --help\n" % option)
                    self.assertEqual(result.stdout, "")
                    self.assertEqual(os.listdir(folder), [])

    def test_door_kit_switches_start_a_local_visit(self):
        """-N, -D and -L as a sysop types them by habit: a remote caller's drop file elsewhere,
        played locally on the console without opening the configured port."""
        node = Node(baud="2400 BAUD,N,8,1")
        try:
            os.mkdir(node.path("bbs"))
            os.rename(node.path("dorinfo1.def"), node.path("bbs/DORINFO1.DEF"))
            door = Program([PROGRAMS["Zandrel"], "-n", "1", "-D", node.path("bbs/DORINFO1.DEF"),
                            "-Local", "--device", "/dev/no-such-tty"], node.dir)
            door.wait_for_text(MENU_CAPTION, timeout=20.0)
            door.wait_for_text("Baud: Local")
            door.send("qy")
            self.assertEqual(door.wait_exit(timeout=20.0), 0)
            self.assertFalse(os.path.exists(node.path("zandrel.log")), "no lost carrier")
        finally:
            node.remove()


class UnchangedTest(unittest.TestCase):
    def test_logoview_still_takes_a_file_name(self):
        with tempfile.TemporaryDirectory() as folder:
            program = Program([PROGRAMS["logoview"], "-picture"], folder)
            program.wait_for_text("Can't open file - -picture.pcx")
            self.assertEqual(program.wait_exit(), 0)

    def test_rulkcfg_with_other_arguments_still_asks_its_questions(self):
        with tempfile.TemporaryDirectory() as folder:
            program = Program([PROGRAMS["Rulkcfg"], "extra"], folder)
            program.wait_for_text("Select your BBS userfile type from the list below:")
            program.send("\x03")
            self.assertEqual(program.wait_exit(), 1)
            self.assertEqual(os.listdir(folder), [])


if __name__ == "__main__":
    unittest.main()
