"""A league of three boards carried by real binkd on loopback ports: a hub (the coordinator's
board) and two members, each with its own node folder, mailer folders, binkd configuration and
session password, set up with the sysop's commands and run by the commands of the shipped
systemd service. Games are written into each board's Zandrel.dat as the door records them.

Shown: a game on each member reaches the other member through the hub; a wrong session
password gets nothing tossed; a packet delivered twice counts once; send makes a packet only
when the players changed and finishes one a run made but did not spool; the hub's daily re-send
heals a member that lost a packet; and a month closed at the hub, with members at UTC-10 and
UTC+14 bowling around its end, gives one champion and counts no game twice or in the wrong
month."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from binkd_nodes import wait_until  # noqa: E402
from league_boards import Board, set_up_league  # noqa: E402

HUB, FIRST, SECOND = "2:5020/1", "2:5020/2", "1:100/3"


def days(played):
    """A day-flags text with the given days (from 1) played."""
    return "".join("X" if d in played else "O" for d in range(1, max(played) + 1))


class LeagueOverBinkdTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="zandrel-league-binkd-")

    def tearDown(self):
        for board in getattr(self, "boards", []):
            board.mailer.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def league(self, second_tz="UTC", first_tz="UTC"):
        self.hub = Board(os.path.join(self.root, "hub"), "hub", HUB)
        self.first = Board(os.path.join(self.root, "first"), "first", FIRST, tz=first_tz)
        self.second = Board(os.path.join(self.root, "second"), "second", SECOND, tz=second_tz)
        self.boards = [self.hub, self.first, self.second]
        set_up_league(self.hub, [self.first, self.second])

    def start_mailers(self):
        for board in self.boards:
            board.mailer.start()

    def rounds_until(self, condition, boards=None, at=None, what="the league to converge"):
        """Runs every board's round (toss, then send) until `condition` holds."""
        def one_pass():
            for board in boards or self.boards:
                board.round(at=at)
            return condition()
        return wait_until(one_pass, timeout=120, what=what)

    def resend_tossed(self, at):
        """Runs rounds until the hub's spool is empty and every member has tossed what came:
        the hub's re-send has reached every member."""
        def drained():
            spool = os.path.join(self.hub.node, "league", "spool")
            return (not any(files for _, _, files in os.walk(spool)) and
                    not any(os.listdir(m.mailer.secure_inbound) for m in self.boards[1:]))
        self.rounds_until(drained, at=at, what="the hub's re-send tossed by every member")

    def assert_nothing_refused(self, board):
        bad = os.path.join(board.node, "league", "bad")
        self.assertEqual(os.listdir(bad) if os.path.isdir(bad) else [], [], board.name)
        self.assertNotIn("refused", board.log(), board.name)

    def holds(self, board, of, month="2026-12", player=None):
        lines = board.snapshots().get((of.address, month))
        return lines is not None and (player is None or any(player in p for p in lines))

    def test_a_game_on_each_member_reaches_the_other_through_the_hub(self):
        self.league()
        self.start_mailers()
        self.first.bowl(("ANN LEE", "12-12-2026", "450", "160", "150", days({12}), "3"))
        self.second.bowl(("BOB RAY", "12-13-2026", "390", "140", "130", days({13}), "3"))
        self.rounds_until(lambda: self.holds(self.first, self.second, player="BOB RAY") and
                          self.holds(self.second, self.first, player="ANN LEE"))
        for board in self.boards:
            self.assertTrue(self.holds(board, self.first, player="ANN LEE"), board.name)
            self.assertTrue(self.holds(board, self.second, player="BOB RAY"), board.name)
        # Members send to the hub only.
        for member in (self.first, self.second):
            spool = os.path.join(member.node, "league", "spool")
            self.assertEqual(os.listdir(spool), ["2.5020.1.0"], member.name)
        status = self.first.run("status").stdout
        self.assertIn("1:100/3 second: sequence", status)

    def test_a_wrong_session_password_gets_nothing_tossed(self):
        self.league()
        self.second.mailer.links = [(HUB, self.hub.mailer.port, "a-guess")]
        self.start_mailers()
        self.second.bowl(("BOB RAY", "12-13-2026", "390", "140", "130", days({13}), "3"))
        self.second.round()
        wait_until(lambda: "incorrect password" in self.hub.mailer.read_log().lower(),
                   what="the hub's binkd to refuse the session")
        self.hub.round()
        self.assertEqual(os.listdir(self.hub.mailer.secure_inbound), [])
        self.assertFalse(self.holds(self.hub, self.second))
        spooled = [f for _, _, files in os.walk(os.path.join(self.second.node, "league", "spool"))
                   for f in files]
        self.assertEqual(len(spooled), 1, spooled)

    def test_a_packet_delivered_twice_counts_once(self):
        self.league()
        self.start_mailers()
        self.first.bowl(("ANN LEE", "12-12-2026", "450", "160", "150", days({12}), "3"))
        self.first.run("send")
        inbound = self.hub.mailer.secure_inbound
        # binkd receives into a temporary file of its own and renames it when it is whole.
        name = wait_until(lambda: [n for n in os.listdir(inbound) if n.endswith(".zlp")],
                          what="the packet at the hub")[0]
        with open(os.path.join(inbound, name), "rb") as f:
            packet = f.read()
        spool = os.path.join(self.first.node, "league", "spool", "2.5020.1.0")
        wait_until(lambda: not os.listdir(spool), what="binkd to remove the sent file")
        self.hub.round()
        # The sender's mailer sends the same file again, as after a connection that dropped
        # before the hub's confirmation came through.
        with open(os.path.join(spool, name), "wb") as f:
            f.write(packet)

        def arrived_again():
            # toss queues what is spooled; a run that finds binkd busy leaves it for the next.
            self.first.run("toss")
            return name in os.listdir(inbound)
        wait_until(arrived_again, what="the same packet again at the hub")
        tossed = self.hub.round()[0].stdout
        self.assertIn("1 already held", tossed)
        self.assertEqual(os.listdir(inbound), [])
        self.assertEqual(self.hub.snapshots()[(FIRST, "2026-12")],
                         ["player 450 160 150 1 3 12-12-2026 ANN LEE"])
        # The packet it holds already is dropped quietly: not refused, not kept in bad/.
        self.assertNotIn("sequence not newer", self.hub.log())
        self.assertFalse(os.path.exists(os.path.join(self.hub.node, "league", "bad", name)))
        self.rounds_until(lambda: self.holds(self.second, self.first, player="ANN LEE"),
                          boards=[self.hub, self.second])
        self.assertEqual(self.second.snapshots()[(FIRST, "2026-12")],
                         ["player 450 160 150 1 3 12-12-2026 ANN LEE"])

    def test_send_makes_a_packet_for_changed_players_only_and_finishes_one_cut_short(self):
        self.league()
        self.first.bowl(("ANN LEE", "12-12-2026", "450", "160", "150", days({12}), "3"))
        league = os.path.join(self.first.node, "league")
        spool = os.path.join(league, "spool", "2.5020.1.0")
        # A run that ends after making its packet, before the spool took it: a file stands
        # where the spool's folder for the hub goes.
        os.makedirs(os.path.dirname(spool), exist_ok=True)
        open(spool, "w").close()
        self.assertEqual(self.first.run("send", check=False).returncode, 2)
        os.remove(spool)
        made = os.listdir(os.path.join(league, "outgoing"))
        self.assertEqual(len(made), 1, made)
        # The players are the same, so no new packet: the one made goes now.
        self.assertIn("sent " + made[0], self.first.run("send").stdout)
        self.assertEqual(os.listdir(spool), made)
        unchanged = self.first.run("send").stdout
        self.assertIn(f"unchanged since {made[0]}: no new packet", unchanged)
        self.assertEqual(os.listdir(spool), made)
        with open(os.path.join(league, "sequence")) as f:
            self.assertEqual(f.read(), made[0].rsplit("_", 1)[1].split(".")[0] + "\n")
        self.first.bowl(("ANN LEE", "12-13-2026", "600", "160", "150", days({12, 13}), "4"))
        self.assertIn("sent ", self.first.run("send").stdout)
        self.assertEqual(len(os.listdir(spool)), 2)

    def test_the_daily_resend_heals_a_member_that_lost_a_packet(self):
        self.league()
        self.start_mailers()
        today, tomorrow = "2026-12-13 12:00:00", "2026-12-14 13:00:00"
        self.first.bowl(("ANN LEE", "12-12-2026", "450", "160", "150", days({12}), "3"))
        self.first.round(at=today)
        self.rounds_until(lambda: self.holds(self.hub, self.first), boards=[self.hub], at=today)
        inbound = self.second.mailer.secure_inbound

        def forwarded():
            return [n for n in os.listdir(inbound) if "_2-5020-2-0_" in n]
        # The hub's next rounds queue what a busy mailer kept it from queueing, as its timer would.
        lost = self.rounds_until(forwarded, boards=[self.hub], at=today,
                                 what="the forwarded packet at the second member")
        for name in lost:
            os.remove(os.path.join(inbound, name))
        self.second.round(at=today)
        self.hub.round(at=today)
        self.assertFalse(self.holds(self.second, self.first))
        self.hub.round(at=tomorrow)
        # While binkd is in session with the member, the re-send stays in the hub's spool: the
        # hub's next rounds queue it, as its timer would.
        self.rounds_until(lambda: self.holds(self.second, self.first, player="ANN LEE"),
                          boards=[self.hub, self.second], at=tomorrow, what="the re-sent packet")
        # The re-send brought every member the league file it holds and the first its own
        # packet: each is dropped quietly.
        self.resend_tossed(at=tomorrow)
        for member in (self.first, self.second):
            self.assert_nothing_refused(member)

    def test_a_month_closed_across_time_zones_has_one_champion_and_each_game_once(self):
        # first plays at UTC-10, second at UTC+14: the door dates each game by the board's own
        # clock, so the first's November ends 10 hours after UTC's and the second's 14 before.
        self.league(first_tz="Pacific/Honolulu", second_tz="Pacific/Kiritimati")
        west, east = self.first, self.second
        self.start_mailers()

        # 2026-11-30 08:00 UTC: 22:00 on the 29th in the west, 22:00 on the 30th in the east.
        at = "2026-11-30 08:00:00"
        west.bowl(("WES WEST", "11-29-2026", "400", "150", "133", days({29}), "3"))
        east.bowl(("EVE EAST", "11-30-2026", "500", "180", "166", days({30}), "3"))
        self.rounds_until(lambda: self.holds(self.hub, west, "2026-11", "WES WEST") and
                          self.holds(self.hub, east, "2026-11", "EVE EAST"), at=at)

        # 2026-11-30 12:00 UTC: the east's door started December (02:00 on the 1st there).
        at = "2026-11-30 12:00:00"
        east.bowl(("ZED EAST", "12-01-2026", "280", "100", "93", days({1}), "3"))
        self.rounds_until(lambda: self.holds(self.hub, east, "2026-12", "ZED EAST"), at=at)

        # 2026-12-01 09:00 UTC: 23:00 on 30 November in the west, still November's games.
        at = "2026-12-01 09:00:00"
        west.bowl(("WES WEST", "11-30-2026", "700", "250", "175", days({29, 30}), "4"))
        self.rounds_until(lambda: self.holds(self.hub, west, "2026-11", "700 250 175"), at=at)

        # 2026-12-01 09:30 UTC: one more western November game, sent while the west's binkd is
        # down: it reaches the hub only after the close.
        west.mailer.stop()
        at = "2026-12-01 09:30:00"
        west.bowl(("WES WEST", "11-30-2026", "950", "250", "190", days({29, 30}), "5"))
        west.round(at=at)

        # Nothing is closed inside the grace period.
        self.hub.round(at="2026-12-02 23:50:00")
        self.assertNotIn("closed league month", self.hub.log())

        at = "2026-12-03 00:10:00"
        self.hub.round(at=at)
        self.assertEqual(self.hub.log().count("closed league month 2026-11"), 1)
        self.assertIn("closed league month 2026-11: champion WES WEST of 2:5020/2 with 700 pins",
                      self.hub.log())

        west.mailer.start()
        self.rounds_until(lambda: "month closed" in self.hub.log() and
                          all("closed 2026-11" in b.state() for b in self.boards), at=at,
                          what="the late packet refused and the close at every board")
        for board in self.boards:
            state = board.state()
            self.assertIn("champion 2026-11 700 2:5020/2 WES WEST", state, board.name)
            held = board.snapshots()
            for (address, month), players in held.items():
                for player in players:
                    date = player.split()[6]
                    self.assertEqual(date[6:] + "-" + date[:2], month, (board.name, player))
            self.assertEqual(self.hub.log().count("closed league month"), 1)
        with open(os.path.join(east.node, "LeagueRulk.asc"), encoding="cp437") as f:
            self.assertIn("WES WEST", f.read())
        # The late game counts nowhere but on its own board, in its own month.
        for board in (self.hub, east):
            self.assertFalse(any("950" in "".join(p) for p in board.snapshots().values()))

        # A day on, the hub re-sends the league file and the close record, which every member
        # holds already: nothing lands in a member's bad/.
        self.resend_tossed(at="2026-12-04 00:20:00")
        self.assertIn("7_close_1_2026-11.zlc", os.listdir(
            os.path.join(self.hub.node, "league", "hub", "held", "close")))
        for member in (west, east):
            self.assert_nothing_refused(member)
        # The west's player file is still in November: its rounds said so once.
        self.assertEqual(west.log().count("not sent: "), 1)


if __name__ == "__main__":
    unittest.main()
