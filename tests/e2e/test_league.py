"""A league of three boards and a coordinator as folders on one machine, run through the real
zandrel-league with the files copied between the folders by the test (the transport a folder
gives), the door's league page as a caller sees it through an independent terminal emulator,
and a game bowled through the door carried to every board's league table."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import build_dir  # noqa: E402
from door_session import CallerTest, Node, player_record, read_players  # noqa: E402

LEAGUE = os.path.join(os.path.abspath(build_dir()), "league", "zandrel-league")
PRESS_ENTER = "Press [Enter] to Continue:"
BOARDS = [("1:100/1", "Alpha BBS", "ANN LEE", 3, 200),
          ("1:100/2", "Beta BBS", "BO DIN", 2, 250),
          ("1:100/3", "Gamma BBS", "CY ROSS", 4, 120)]


def today():
    """MM-DD-YYYY of the machine's clock, as the door and the toss both read it."""
    return time.strftime("%m-%d-%Y", time.gmtime())


def league(folder, *args, expect=0):
    result = subprocess.run([LEAGUE, *args], cwd=folder, capture_output=True, text=True,
                            timeout=60)
    if result.returncode != expect:
        raise AssertionError("zandrel-league %s in %s: exit %d\n%s%s" % (
            " ".join(args), folder, result.returncode, result.stdout, result.stderr))
    return result


def one_game(folder, name, games, per_game):
    """Zandrel.dat as the door leaves it after the player's games today."""
    day = int(today()[3:5])
    days = "O" * (day - 1) + "X"
    with open(os.path.join(folder, "Zandrel.dat"), "wb") as f:
        f.write(player_record(name, today(), str(games * per_game), str(per_game), str(per_game),
                              days, str(games)))


class League:
    """The coordinator's folder, a wire folder between the boards, and the three boards
    joined to the league, each with one player."""

    def __init__(self, boards):
        self.top = tempfile.mkdtemp(prefix="zandrel-league-")
        self.coordinator = os.path.join(self.top, "coordinator")
        self.wire = os.path.join(self.top, "wire")
        os.makedirs(self.coordinator)
        os.makedirs(self.wire)
        key = league(self.coordinator, "create", "7", "Test League", "1:100/1").stdout
        self.coordinator_key = league(self.coordinator, "coordinator-key").stdout.strip()
        assert self.coordinator_key in key
        self.boards = {}
        for address, board, player, games, per_game in BOARDS:
            folder = boards.get(address) or os.path.join(self.top, address.replace(":", "-")
                                                         .replace("/", "-"))
            os.makedirs(folder, exist_ok=True)
            public = league(folder, "keygen").stdout.strip()
            league(self.coordinator, "member", "add", address, board, public)
            one_game(folder, player, games, per_game)
            self.boards[address] = folder
        league(self.coordinator, "publish", os.path.join(self.wire, "invitation.zlf"))
        for address, folder in self.boards.items():
            league(folder, "join", os.path.join(self.wire, "invitation.zlf"),
                   self.coordinator_key, address)

    def send_and_toss_everywhere(self):
        for address, folder in self.boards.items():
            league(folder, "send", "--to", os.path.join(self.wire, "out"))
        for address, folder in self.boards.items():
            inbox = os.path.join(folder, "inbox")
            os.makedirs(inbox, exist_ok=True)
            for packet in glob.glob(os.path.join(self.wire, "out", "*.zlp")):
                if not os.path.basename(packet).startswith(
                        "7_" + address.replace(":", "-").replace("/", "-") + "-0_"):
                    shutil.copy(packet, inbox)
            league(folder, "toss", "inbox")

    def remove(self):
        shutil.rmtree(self.top, ignore_errors=True)


class ThreeBoardsTest(unittest.TestCase):
    def setUp(self):
        self.league = League({})

    def tearDown(self):
        self.league.remove()

    def test_every_board_shows_the_same_league_table(self):
        self.league.send_and_toss_everywhere()
        bulletins = set()
        for folder in self.league.boards.values():
            with open(os.path.join(folder, "LeagueRulk.asc"), "rb") as f:
                bulletins.add(f.read())
        self.assertEqual(len(bulletins), 1)
        lines = bulletins.pop().decode("cp437").split("\r\n")
        self.assertEqual(lines[9][:35], "│ 1 ANN LEE               Alpha BBS")
        self.assertEqual(lines[10][:34], "│ 2 BO DIN                Beta BBS")
        self.assertEqual(lines[11][:35], "│ 3 CY ROSS               Gamma BBS")
        self.assertIn("League Leader ■ 600    Points ■ By: ANN LEE", lines[5])
        status = league(self.league.boards["1:100/1"], "status", "--silent-days", "2").stdout
        self.assertIn("1:100/2 Beta BBS: sequence", status)

    def test_a_flipped_bit_is_refused_into_bad_with_one_log_line(self):
        board = self.league.boards["1:100/2"]
        out = os.path.join(self.league.wire, "out")
        league(self.league.boards["1:100/1"], "send", "--to", out)
        packet = glob.glob(os.path.join(out, "*.zlp"))[0]
        with open(packet, "rb") as f:
            data = bytearray(f.read())
        data[data.index(b"players") + 8] ^= 0x01
        inbox = os.path.join(board, "inbox")
        os.makedirs(inbox)
        with open(os.path.join(inbox, os.path.basename(packet)), "wb") as f:
            f.write(data)
        with open(os.path.join(board, "league", "league.state"), "rb") as f:
            state_before = f.read()
        refused = league(board, "toss", "inbox", expect=1)
        self.assertIn("refused %s: signature" % os.path.basename(packet), refused.stderr)
        self.assertTrue(os.path.exists(os.path.join(board, "league", "bad",
                                                    os.path.basename(packet))))
        with open(os.path.join(board, "league", "league.state"), "rb") as f:
            self.assertEqual(f.read(), state_before)
        with open(os.path.join(board, "league", "league.log")) as f:
            self.assertEqual(len(f.read().splitlines()), 1)

    def test_a_silent_member_makes_status_warn(self):
        board = self.league.boards["1:100/1"]
        result = league(board, "status", "--silent-days", "3", expect=1)
        self.assertIn("never heard from", result.stdout)
        self.assertIn("silent longer than 3 days", result.stderr)


class LeaguePageTest(CallerTest):
    def test_the_league_page_follows_the_standings(self):
        self.node = Node(first="ANN", last="LEE", baud="2400 BAUD,N,8,1")
        self.league = League({"1:100/1": self.node.dir})
        self.addCleanup(self.league.remove)
        self.league.send_and_toss_everywhere()
        self.call_in()
        self.types(b"h")
        self.wait_for_text(PRESS_ENTER)
        self.wait(lambda: self.caller.find("Zandrel High Scores") == (3, 30), "the standings")
        self.types(b"\r")
        self.wait(lambda: self.caller.find("Zandrel League") is not None, "the league page")
        self.wait(lambda: self.caller.find(PRESS_ENTER) == (23, 26), "its Enter prompt")
        c = self.caller
        self.assertEqual(c.row_text(12)[:33], " 1 ANN LEE              Alpha BBS")
        self.assertEqual(c.row_text(13)[:32], " 2 BO DIN               Beta BBS")
        self.assertEqual(c.row_text(14)[:33], " 3 CY ROSS              Gamma BBS")
        self.assertEqual(c.text(12, 68, 3), "600")
        self.assertEqual(c.text(8, 23, 3), "600")
        self.assertEqual(c.text(11, 27, 5), "Board")
        self.assertEqual(c.color(12, 25), (14, 0))
        self.assertEqual(c.row_text(15)[:10], " 4 Zandrel")
        self.types(b"\r")
        self.wait(lambda: self.caller.find("Zandrel League") is None, "the menu again")


class PlayedGameTest(CallerTest):
    """A game bowled through the door on one board reaches the other boards' league table with
    the score the door recorded."""

    def ready_to_throw(self):
        return (self.caller.text(22, 11, 1) == "O"
                and self.caller.text(9, 26, 17) == " " * 17)

    def game_over(self):
        return self.caller.find("    Press [Enter]    ") == (10, 50)

    def bowl_a_game(self):
        self.types(b"s")
        self.wait_for_text("Player Information")
        self.wait(self.ready_to_throw, "the first ball ready")
        self.types(b"c")
        self.wait_for_text("INACTIVE")
        self.wait(lambda: self.caller.find("INACTIVE") is None, "the note gone")
        balls = 0
        while True:
            self.wait(lambda: self.ready_to_throw() or self.game_over(), "the next ball")
            if self.game_over():
                break
            self.types(b"5")
            balls += 1
            self.assertLessEqual(balls, 21, "ten frames take at most 21 balls")
            self.wait(lambda: not self.ready_to_throw(), "the ball on its way")
        self.types(b"\r")
        self.wait_for_text("Make-Up Days for Month of:")
        self.types(b"q")
        self.wait_for_text("See High Scores")
        self.types(b"n")
        self.wait_for_text("Thanks for Playing Zandrel ver1.5")
        self.assertEqual(self.door.wait_exit(timeout=20.0), 0)

    def test_a_game_bowled_through_the_door_reaches_the_other_boards(self):
        self.node = Node(first="DOT", last="PLAYER", baud="2400 BAUD,N,8,1")
        self.node.write_config("1", games="1")
        self.league = League({"1:100/1": self.node.dir})
        self.addCleanup(self.league.remove)
        self.call_in()
        self.bowl_a_game()
        self.hang_up()
        dot = [r for r in read_players(self.node.path("Zandrel.dat")) if r["name"] == "DOT PLAYER"]
        self.assertEqual(len(dot), 1)
        self.assertEqual((dot[0]["date"], dot[0]["games"]), (today(), "1"))

        self.league.send_and_toss_everywhere()
        for address, folder in self.league.boards.items():
            with open(os.path.join(folder, "LeagueRulk.asc"), "rb") as f:
                lines = f.read().decode("cp437").split("\r\n")
            row = [line for line in lines if "DOT PLAYER" in line]
            self.assertEqual(len(row), 1, address)
            self.assertRegex(row[0], r"DOT PLAYER +Alpha BBS +%03d/%03d +%d " % (
                int(dot[0]["high"]), int(dot[0]["average"]), int(dot[0]["total"])), address)


if __name__ == "__main__":
    unittest.main()
