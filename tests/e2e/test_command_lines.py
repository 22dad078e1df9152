"""What the three programs do with their command lines: --help answers with the usage and
exit 0, an option they do not know is refused with the usage and exit 2, and everything else
goes on as before (Rulkcfg still asks its questions, logoview still opens the file named)."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ansi_terminal import Program, build_dir  # noqa: E402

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
