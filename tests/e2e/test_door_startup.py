"""The door from start-up to the main menu and out again, as the sysop sees it."""

import os
import signal
import sys
import termios
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from door_session import ARE_YOU_SURE, MENU_CAPTION, Node, start_door  # noqa: E402


class StartupTest(unittest.TestCase):
    def setUp(self):
        self.node = Node()

    def tearDown(self):
        self.node.remove()

    def assert_terminal_restored(self, door):
        attrs = door.final_settings
        self.assertTrue(attrs[3] & termios.ICANON, "canonical mode back")
        self.assertTrue(attrs[3] & termios.ECHO, "echo back")

    def test_local_session_reaches_menu_and_quits(self):
        door = start_door(self.node)
        door.wait_for_text(MENU_CAPTION)
        screen = door.console.screen
        self.assertEqual(screen.find(MENU_CAPTION), (8, 49))
        self.assertEqual(screen.find("[S]tart Game"), (9, 48))
        self.assertEqual(screen.color(9, 49), (15, 7))
        # The sysop's status line.
        door.wait_for_text("Current Player")
        self.assertEqual(screen.find("Current Player"), (24, 4))
        self.assertEqual(screen.find("JOHN SMITH"), (25, 6))
        self.assertEqual(screen.find("Baud: Local"), (25, 48))
        self.assertEqual(screen.text(25, 42, 3), "58 ")
        self.assertEqual(screen.color(25, 42), (14, 7))
        door.send("q")
        door.wait_for_text(ARE_YOU_SURE)
        self.assertEqual(screen.find(ARE_YOU_SURE), (8, 49))
        door.send("n")
        door.wait_for_text(MENU_CAPTION)
        self.assertEqual(screen.color(8, 55), (0, 7))
        door.send("x")  # ignored
        door.send("Q")
        door.wait_for_text(ARE_YOU_SURE)
        door.send("y")
        self.assertEqual(door.wait_exit(), 0)
        self.assertIsNone(screen.find("Make Selection"), "screen cleared")
        self.assert_terminal_restored(door)

    def test_termination_signals_end_in_order_and_restore_the_terminal(self):
        for name in ("SIGTERM", "SIGINT", "SIGQUIT", "SIGUSR1", "SIGUSR2", "SIGALRM", "SIGXCPU"):
            door = start_door(self.node)
            door.wait_for_text(MENU_CAPTION)
            door.child.kill(getattr(signal, name))
            self.assertEqual(door.wait_exit(), 0, name)
            self.assert_terminal_restored(door)
            # The sysop's prompt comes below the door's screen, in plain colors.
            self.assertEqual(door.console.screen.cursor_at()[0], 25, name)
            with open(self.node.path("zandrel.log"), "rb") as log:
                self.assertIn(("host ended the visit: %s" % name).encode(), log.read(), name)

    def test_enter_answers_yes_to_are_you_sure(self):
        door = start_door(self.node)
        door.wait_for_text(MENU_CAPTION)
        door.send("q")
        door.wait_for_text(ARE_YOU_SURE)
        door.send("\r")
        self.assertEqual(door.wait_exit(), 0)

    def test_node_text_names_the_configuration_file_as_typed(self):
        os.rename(self.node.path("zandrel1.cfg"), self.node.path("zandrel03.cfg"))
        door = start_door(self.node, ["03"])
        door.wait_for_text(MENU_CAPTION)
        door.send("qy")
        self.assertEqual(door.wait_exit(), 0)

    def test_no_argument_is_node_one(self):
        os.rename(self.node.path("zandrel1.cfg"), self.node.path("zandrel2.cfg"))
        door = start_door(self.node)
        door.wait_for_text("bad or missing! Please check")
        self.assertEqual(door.console.screen.row_text(1).rstrip(),
                         'Error #1..."Zandrel1.cfg" bad or missing! Please check')
        self.assertEqual(door.wait_exit(), 2)

    def test_invalid_node_numbers(self):
        for arg in ["0", "10", "abc", "3x"]:
            door = start_door(self.node, [arg])
            door.wait_for_text("Invalid Node")
            self.assertEqual(
                door.console.screen.row_text(1).rstrip(),
                "Invalid Node number given on command line. Nodes 1 thru 9 Only are allowed!",
                arg)
            self.assertEqual(door.console.screen.color(1, 1)[0], 15)
            self.assertEqual(door.wait_exit(), 2, arg)
            self.assert_terminal_restored(door)

    def test_missing_configuration_names_the_file(self):
        os.remove(self.node.path("zandrel1.cfg"))
        door = start_door(self.node, ["7"])
        door.wait_for_text('run "Rulkcfg.exe" first.')
        screen = door.console.screen
        self.assertEqual(screen.row_text(1).rstrip(),
                         'Error #1..."Zandrel7.cfg" bad or missing! Please check')
        self.assertEqual(screen.row_text(2).rstrip(),
                         'for Zandrel7.cfg in the current path and/or run "Rulkcfg.exe" first.')
        self.assertEqual(door.wait_exit(), 2)

    def test_missing_drop_file(self):
        os.remove(self.node.path("dorinfo1.def"))
        door = start_door(self.node)
        door.wait_for_text("Please check path given in Rulkcfg.exe")
        screen = door.console.screen
        self.assertEqual(screen.row_text(1).rstrip(),
                         "Error #2 - %s/dorinfo1.def invalid or missing." % self.node.dir)
        self.assertEqual(screen.row_text(2).rstrip(), "Please check path given in Rulkcfg.exe")
        self.assertEqual(door.wait_exit(), 2)

    def test_ansi_test_only_for_callers_without_graphics(self):
        self.node.write_dorinfo("JOHN", "SMITH", "0 BAUD,N,8,1", "0", "60")
        door = start_door(self.node)
        door.wait_for_text("Can you see these colors?")
        screen = door.console.screen
        self.assertEqual(screen.row_text(1),
                         'You are set as a "Black-and-White" user on this system. '
                         'Zandrel uses ANSI Only. ')
        self.assertEqual(screen.find("RED"), (4, 30))
        self.assertEqual(screen.color(4, 30), (12, 0))
        self.assertEqual(screen.find("[Y]es - Continue and Play Zandrel..."), (5, 1))
        self.assertEqual(screen.find("[N]o - Abort the game and go back to the board"), (6, 1))
        door.send("\r")  # Enter is no answer here
        door.pump(0.3)
        self.assertIsNone(screen.find("Make Selection"))
        door.send("n")
        self.assertEqual(door.wait_exit(), 0)
        self.assertIsNone(screen.find("Make Selection"))

    def test_ansi_test_yes_goes_on_to_the_menu(self):
        self.node.write_dorinfo("JOHN", "SMITH", "0 BAUD,N,8,1", "0", "60")
        door = start_door(self.node)
        door.wait_for_text("Can you see these colors?")
        door.send("y")
        door.wait_for_text(MENU_CAPTION)
        door.send("qy")
        self.assertEqual(door.wait_exit(), 0)

    def test_remote_session_without_a_port_ends_through_the_error_log(self):
        self.node.write_dorinfo("JOHN", "SMITH", "2400 BAUD,N,8,1", "1", "60")
        self.node.write_config("1", port="COMC")
        door = start_door(self.node)
        self.assertEqual(door.wait_exit(), 0)
        with open(self.node.path("zandrel.log"), "rb") as log:
            lines = log.read().split(b"\r\n")
        self.assertEqual(lines[1], b"          carrier dropped!!           ")
        self.assertEqual(lines[3], b"           by JOHN SMITH")


if __name__ == "__main__":
    unittest.main()
