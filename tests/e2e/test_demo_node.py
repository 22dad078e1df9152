"""scripts/make-demo-node leaves what a sysop trying the door needs: a node configuration, a
local drop file and the sysop's manual; the door starts a local game there."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import Program, build_dir  # noqa: E402
from door_session import DOOR, SOURCE  # noqa: E402

MAKE_DEMO_NODE = os.path.join(SOURCE, "scripts", "make-demo-node")


class DemoNodeTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="zandrel-demo-")
        self.node_dir = os.path.join(self.scratch, "node")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def test_the_node_folder_holds_the_manual_and_plays(self):
        subprocess.run([MAKE_DEMO_NODE, self.node_dir, "2", "Ann", "Lee"], check=True)
        self.assertEqual(sorted(os.listdir(self.node_dir)),
                         ["Zandrel.doc", "dorinfo1.def", "zandrel2.cfg"])
        # The same manual the build installs.
        with open(os.path.join(self.node_dir, "Zandrel.doc"), encoding="utf-8") as demo, \
                open(os.path.join(build_dir(), "packaging", "Zandrel.doc"),
                     encoding="utf-8") as built:
            self.assertEqual(demo.read(), built.read())

        door = Program([DOOR, "2"], self.node_dir)
        door.wait_for_text("Make Selection")
        door.wait_for_text("ANN LEE")
        self.assertIsNotNone(door.console.screen.find("Baud: Local"))
        door.send("q")
        door.wait_for_text("Are you Sure")
        door.send("y")
        self.assertEqual(door.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
