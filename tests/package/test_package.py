"""The Debian package and the install target, checked in a scratch root: the package is built
with CPack from the build folder, checked by lintian and unpacked with dpkg-deb; the programs
run from the unpacked /usr/games, hardened and stripped, and the manual pages render without a
warning. Prints the package's file list, its dependencies, its size, lintian's report and
hardening-check's."""

import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from ansi_terminal import build_dir  # noqa: E402

BUILD = os.path.abspath(build_dir())
SOURCE = os.environ.get("ZANDREL_SOURCE",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MAN_PAGES = ["usr/share/man/man6/Zandrel.6.gz", "usr/share/man/man6/logoview.6.gz",
             "usr/share/man/man6/zandrel-demo-node.6.gz",
             "usr/share/man/man8/Rulkcfg.8.gz", "usr/share/man/man8/zandrel-league.8.gz"]
PROGRAMS = ["usr/games/Zandrel", "usr/games/Rulkcfg", "usr/games/logoview",
            "usr/games/zandrel-league"]
# The systemd units: the league's round on a timer, for systemd to find beside the units of
# other packages, and the telnet port of a door with no BBS.
UNITS = ["usr/lib/systemd/system/zandrel-league.service",
         "usr/lib/systemd/system/zandrel-league.timer",
         "usr/lib/systemd/system/zandrel.socket", "usr/lib/systemd/system/zandrel@.service"]
# The demo node maker, for trying the door out.
TRYING_OUT = ["usr/games/zandrel-demo-node"]
DOCUMENTS = ["usr/share/doc/zandrel/Zandrel.doc", "usr/share/doc/zandrel/README.md",
             "usr/share/doc/zandrel/logoview.md", "usr/share/doc/zandrel/copyright",
             "usr/share/doc/zandrel/changelog.gz"]
PICTURE = "usr/share/games/zandrel/rodiviz.pcx"
# What --version prints, with the package's version.
VERSION_LINES = {"Zandrel": "Zandrel %s\n", "Rulkcfg": "Rulkcfg (Zandrel) %s\n",
                 "logoview": "logoview (Zandrel) %s\n",
                 "zandrel-league": "zandrel-league (Zandrel) %s\n"}
# What the package must declare for the libraries the programs link.
NEEDED_DEPENDENCIES = ["libc6", "libstdc++6", "libsdl2-2.0-0", "libpng16-16", "libsodium23"]
ENV = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")


def sanitized_build():
    """True for the build under AddressSanitizer and UBSan, which replace the checked string
    functions with their own and so are not hardened as the package is."""
    with open(os.path.join(BUILD, "CMakeCache.txt"), encoding="utf-8") as cache:
        return "ZANDREL_SANITIZE:BOOL=ON" in cache.read()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", head
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def run(argv, env=ENV, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=300, env=env, **kwargs)


def files_in(listing):
    """The regular files of a `dpkg-deb -c` listing, without the leading "./"."""
    return [line.split()[-1][2:] for line in listing.splitlines() if line.startswith("-")]


def service_text(root, prefix):
    with open(os.path.join(root, prefix, "lib/systemd/system/zandrel@.service"),
              encoding="utf-8") as f:
        return f.read()


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="zandrel-package-")
        built = run(["cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                     "-B", os.path.join(cls.scratch, "out")])
        if built.returncode != 0:
            raise AssertionError("cpack failed:\n" + built.stdout + built.stderr)
        debs = [name for name in os.listdir(os.path.join(cls.scratch, "out"))
                if name.startswith("zandrel_") and name.endswith(".deb")]
        if len(debs) != 1:
            raise AssertionError("expected one zandrel_*.deb, found %s" % debs)
        cls.deb = os.path.join(cls.scratch, "out", debs[0])
        cls.root = os.path.join(cls.scratch, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def test_file_list(self):
        listing = run(["dpkg-deb", "-c", self.deb]).stdout
        print("\n%s (%d bytes):\n%s" % (os.path.basename(self.deb), os.path.getsize(self.deb),
                                        listing))
        files = files_in(listing)
        for path in PROGRAMS + MAN_PAGES + DOCUMENTS + UNITS + TRYING_OUT + [PICTURE]:
            self.assertIn(path, files)
        # The door's own files belong in the node's folder, never in the package.
        for path in files:
            self.assertTrue(path.startswith(("usr/games/", "usr/share/", "usr/lib/systemd/system/")),
                            path)
        self.assertIn("\nExecStart=/usr/games/Zandrel 1 --telnet --utf8\n",
                      service_text(self.root, "usr"))

    def test_the_league_service_runs_the_installed_program(self):
        with open(os.path.join(self.root, UNITS[0])) as f:
            starts = [line for line in f.read().splitlines() if line.startswith("ExecStart=")]
        self.assertEqual(starts, ["ExecStart=/usr/games/zandrel-league toss",
                                  "ExecStart=/usr/games/zandrel-league send"])

    def test_lintian_finds_no_error_or_warning(self):
        # A sanitized build's programs are not what Debian would ship: only errors count there.
        fail_on = "error" if sanitized_build() else "error,warning"
        report = run(["lintian", "--fail-on", fail_on, "--display-info", self.deb])
        print("\n$ lintian --display-info %s\n%s%s" % (os.path.basename(self.deb), report.stdout,
                                                       report.stderr))
        self.assertEqual(report.returncode, 0)
        self.assertNotIn("E: ", report.stdout)
        if not sanitized_build():
            self.assertNotIn("W: ", report.stdout)

    @unittest.skipIf(sanitized_build(), "the sanitizers' own checks stand in for fortify")
    def test_programs_are_hardened(self):
        # As dpkg-buildflags hardens Debian's packages: control-flow protection is not among
        # what it turns on in this release.
        paths = [os.path.join(self.root, program) for program in PROGRAMS]
        checked = run(["hardening-check", "--nocfprotection"] + paths)
        print("\n$ hardening-check --nocfprotection " + " ".join(PROGRAMS) + "\n"
              + checked.stdout.replace(self.root + "/", "/"))
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_the_viewer_shows_its_installed_picture(self):
        # The first example of logoview(6): in the picture's folder, no argument.
        with tempfile.TemporaryDirectory() as scratch:
            png = os.path.join(scratch, "screen.png")
            shown = run([os.path.join(self.root, "usr/games/logoview"), "--output", png],
                        cwd=os.path.dirname(os.path.join(self.root, PICTURE)),
                        stdin=subprocess.DEVNULL)
            self.assertEqual(shown.returncode, 0, shown.stdout + shown.stderr)
            self.assertEqual(png_size(png), (320, 200))

    def test_dependencies_are_declared(self):
        fields = run(["dpkg-deb", "-f", self.deb, "Package", "Version", "Architecture",
                      "Depends", "Installed-Size"]).stdout
        print("\n" + fields)
        depends = run(["dpkg-deb", "-f", self.deb, "Depends"]).stdout
        declared = [entry.strip().split()[0] for entry in depends.split(",")]
        for package in NEEDED_DEPENDENCIES:
            self.assertIn(package, declared)

    def test_programs_run_from_the_installed_path(self):
        for program in PROGRAMS:
            with self.subTest(program):
                path = os.path.join(self.root, program)
                result = run([path, "--help"], stdin=subprocess.DEVNULL)
                self.assertEqual(result.returncode, 0, result.stderr)
                name = os.path.basename(program)
                self.assertTrue(result.stdout.startswith("Usage: " + name), result.stdout)
                if name == "Zandrel":
                    print("\n$ /usr/games/Zandrel --help\n" + result.stdout)
                # Stripped for the package: no debugging sections left.
                sections = run(["objdump", "-h", path]).stdout
                self.assertNotIn(".debug_info", sections)

    def test_one_release_number_everywhere(self):
        version = run(["dpkg-deb", "-f", self.deb, "Version"]).stdout.strip()
        # The game's own screens say "ver 1.5": the release must be a 1.5.x.
        self.assertTrue(version.startswith("1.5."), version)
        for program in PROGRAMS:
            with self.subTest(program):
                name = os.path.basename(program)
                shown = run([os.path.join(self.root, program), "--version"],
                            stdin=subprocess.DEVNULL)
                self.assertEqual(shown.returncode, 0, shown.stderr)
                self.assertEqual(shown.stdout, VERSION_LINES[name] % version)
        for page in MAN_PAGES:
            with self.subTest(page):
                with gzip.open(os.path.join(self.root, page), "rt", encoding="utf-8") as source:
                    title = source.readline()
                self.assertIn('"Zandrel %s"' % version, title)

    def test_manual_pages_render_without_warnings(self):
        for page in MAN_PAGES:
            with self.subTest(page):
                path = os.path.join(self.root, page)
                with gzip.open(path, "rt", encoding="utf-8") as source:
                    roff = source.read()
                groff = run(["groff", "-ww", "-z", "-man"], input=roff)
                self.assertEqual((groff.returncode, groff.stderr), (0, ""))
                shown = run(["man", "--warnings=w", "-l", path])
                self.assertEqual((shown.returncode, shown.stderr), (0, ""))
                for heading in ("NAME", "SYNOPSIS", "OPTIONS", "EXIT STATUS", "ENVIRONMENT",
                                "FILES", "EXAMPLES"):
                    self.assertIn("\n" + heading + "\n", shown.stdout)
                whatis = run(["lexgrog", path])
                self.assertEqual(whatis.returncode, 0, whatis.stdout + whatis.stderr)
                name = os.path.basename(page).split(".")[0]
                self.assertIn('"%s - ' % name, whatis.stdout)

    def test_the_manual_is_the_guide_as_plain_text(self):
        with open(os.path.join(self.root, DOCUMENTS[0]), encoding="utf-8") as installed:
            manual = installed.read()
        made = run([os.path.join(SOURCE, "tools", "markdown_to_text"),
                    os.path.join(SOURCE, "docs", "sysop-guide.md")])
        self.assertEqual(made.returncode, 0, made.stderr)
        self.assertEqual(manual, made.stdout)
        for text in ("Rulkcfg", "DOOR32.SYS", "Error #2", "Zandrel.dat", "ENiGMA"):
            self.assertIn(text, manual)
        self.assertNotIn("`", manual)


class InstallTargetTest(unittest.TestCase):
    def test_prefix_is_honoured(self):
        with tempfile.TemporaryDirectory(prefix="zandrel-install-") as root:
            result = run(["cmake", "--install", BUILD, "--prefix", "/opt/zandrel", "--strip"],
                         env=dict(ENV, DESTDIR=root))
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            installed = sorted(os.path.relpath(os.path.join(folder, name), root)
                               for folder, _, names in os.walk(root) for name in names)
            expected = sorted("opt/zandrel/" + path[len("usr/"):]
                              for path in PROGRAMS + MAN_PAGES + DOCUMENTS + UNITS + TRYING_OUT
                              + [PICTURE])
            self.assertEqual(installed, expected)
            service = os.path.join(root, "opt/zandrel/lib/systemd/system/zandrel-league.service")
            with open(service) as f:
                self.assertIn("ExecStart=/opt/zandrel/games/zandrel-league toss\n", f.read())
            # The telnet port's service names the door where this install put it.
            self.assertIn("\nExecStart=/opt/zandrel/games/Zandrel ",
                          service_text(root, "opt/zandrel"))
            door = os.path.join(root, "opt/zandrel/games/Zandrel")
            self.assertEqual(run([door, "--help"], stdin=subprocess.DEVNULL).returncode, 0)
            for program in PROGRAMS:
                sections = run(["objdump", "-h", os.path.join(root, "opt/zandrel",
                                                              program[len("usr/"):])]).stdout
                self.assertNotIn(".debug_info", sections, program)


if __name__ == "__main__":
    unittest.main(verbosity=2)
