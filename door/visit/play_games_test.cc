#include "door/visit/play_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "door/game/testing/frame_steps.h"
#include "door/game/throw_input.h"
#include "door/records/player_file.h"
#include "door/records/testing/player_records.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/testing/door_fixture.h"
#include "door/testing/screen_writes.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

using F = PlayerField;

const std::vector<int> kTwelveStrikes(12, 10);
const std::vector<int> kAllGutters(20, 0);

// Rolls the balls of a script in place of the caller: each knocks the given number of the
// pins still standing. Notes the frame and ball of every call as "frame.ball" and checks that
// the rack was readied as the rules say.
class ScriptedBalls {
 public:
  void Add(const std::vector<int>& pins) { pins_.insert(pins_.end(), pins.begin(), pins.end()); }
  bool done() const { return pins_.empty(); }
  const std::vector<std::string>& rolled() const { return rolled_; }

  BallThrower Thrower() {
    return [this](Session&, GameState& game) {
      ThrowResult ball;
      Roll(game, ball.thrown);
      return ball;
    };
  }

 private:
  void Roll(const GameState& game, Throw& thrown) {
    rolled_.push_back(std::to_string(game.frame_no) + "." + std::to_string(game.ball_no));
    if (game.ball_no == 1) {
      EXPECT_EQ(game.rack.down, PinRack{}.down) << rolled_.back();
    } else {
      EXPECT_EQ(game.rack.down, last_hit_) << rolled_.back();
    }
    ASSERT_FALSE(pins_.empty()) << "more balls than the script has";
    thrown = KnockStanding(game, pins_.front());
    pins_.pop_front();
    last_hit_ = thrown.hits;
  }

  std::deque<int> pins_;
  std::vector<std::string> rolled_;
  std::array<uint8_t, 11> last_hit_{};
};

class PlayGamesTest : public ::testing::Test {
 protected:
  PlayGamesTest() {
    fake_.OpenLine();
    door().session.node.games_per_day = 1;
    StartClockWithMinutesLeft(door(), 30);
  }

  Door& door() { return fake_.door(); }

  // The caller's record as the games left it.
  PlayerRecord Callers() {
    for (const PlayerRecord& record : PlayersOnDisk(fake_)) {
      if (record.Get(F::kName) == "JOHN SMITH") return record;
    }
    ADD_FAILURE() << "no record for the caller";
    return {};
  }

  void Play(int games_per_day) {
    door().today = TodayOf(door());
    LookUpPlayer(door().session, door().records, door().today);
    door().game.games_left = games_per_day;
    fake_.ClearOutput();
    fake_.clock.ClearDelays();
    PlayGames(door(), std::nullopt, balls_.Thrower());
    EXPECT_TRUE(balls_.done()) << "balls of the script left over";
  }

  std::vector<std::string> Writes() { return ScreenWrites(fake_.local_bytes()); }

  // The writes from the first one that starts with `start` to the end, `count` of them.
  std::vector<std::string> WritesFrom(const std::string& start, size_t count) {
    std::vector<std::string> writes = Writes();
    auto it = std::find_if(writes.begin(), writes.end(),
                           [&](const std::string& w) { return w.starts_with(start); });
    if (it == writes.end() || writes.end() - it < static_cast<long>(count)) return {};
    return std::vector<std::string>(it, it + count);
  }

  FakeDoor fake_;
  ScriptedBalls balls_;
};

// The final score names the caller inside the box: a name too long for it is cut at column 76.
TEST_F(PlayGamesTest, TheFinalScoreCutsALongNameAtTheBox) {
  door().game.comments_on = false;
  door().session.caller.first_name = "BARTHOLOMEW-WINTERBOTTOM";
  balls_.Add(kAllGutters);
  fake_.keyboard.TypeText("\r");
  Play(1);
  EXPECT_EQ(WritesFrom("8;50 ", 1),
            (std::vector<std::string>{"8;50 15/7 0 points \x1b[0;1;33;47mBARTHOLOMEW-WINTER"}));
}

TEST_F(PlayGamesTest, OneGameAllGuttersWithoutComments) {
  door().game.comments_on = false;
  balls_.Add(kAllGutters);
  fake_.keyboard.TypeText("x\r");
  Play(1);

  std::vector<std::string> frames;
  for (int f = 1; f <= 10; ++f) {
    frames.push_back(std::to_string(f) + ".1");
    frames.push_back(std::to_string(f) + ".2");
  }
  EXPECT_EQ(balls_.rolled(), frames);
  EXPECT_EQ(fake_.clock.delays(), std::vector<int>(20, 500));
  EXPECT_EQ(WritesFrom("5;74 ", 4), (std::vector<std::string>{
                                        "5;74 15/7 0",
                                        "8;50 15/7 0 points \x1b[0;1;33;47mJOHN",
                                        "9;50 15/7 Your average is: [\x1b[0;30;47m" +
                                            door().records.average_text + "\x1b[0;1;37;47m]",
                                        "10;50 8/7     Press [Enter]    ",
                                    }));
  // With no game left the visit goes on at once: nothing after the Enter.
  EXPECT_TRUE(Writes().back().starts_with("10;50 8/7     Press [Enter]    "));
  EXPECT_TRUE(fake_.keyboard.empty());
  EXPECT_EQ(door().game.games_left, 0);
  EXPECT_EQ(door().game.frame_no, 10);
  EXPECT_EQ(Callers().Get(F::kGamesPlayed), "1");
  EXPECT_TRUE(Callers().PlayedOn(7));
}

TEST_F(PlayGamesTest, EveryBallIsFollowedByDiscardingTheLineInput) {
  door().game.comments_on = false;
  balls_.Add(kTwelveStrikes);
  fake_.keyboard.TypeText("\r");
  Play(1);
  EXPECT_EQ(fake_.line.rx_clears(), 12);
}

TEST_F(PlayGamesTest, TwoGamesWithPlayAnother) {
  door().game.comments_on = true;
  balls_.Add(kTwelveStrikes);
  balls_.Add(kAllGutters);
  // "x" is ignored at "Play Another"; Enter answers it as "Y" does.
  fake_.keyboard.TypeText("\rx\r\r");
  Play(2);

  ASSERT_EQ(balls_.rolled().size(), 32u);
  EXPECT_EQ(balls_.rolled()[11], "12.1");
  EXPECT_EQ(balls_.rolled()[12], "1.1");
  // Twelve strike remarks and the tenth frame's strike remark in the first game; in the second
  // a remark on each of its twenty balls and the ninth frame's remark.
  EXPECT_EQ(std::count(fake_.clock.delays().begin(), fake_.clock.delays().end(), 3500), 13 + 21);
  EXPECT_EQ(WritesFrom("8;50 15/7 You have ", 5), (std::vector<std::string>{
                                                      "8;50 15/7 You have ",
                                                      "8;59 14/7 1",
                                                      "8;60 15/7  game(s) Left.    ",
                                                      "9;50 15/7   Play Another [Y/n]?     ",
                                                      "10;50 15/7                          ",
                                                  }));
  EXPECT_EQ(door().game.strikes, 0);
  EXPECT_EQ(door().game.games_left, 0);
  EXPECT_EQ(door().records.games_this_month, 2);

  const PlayerRecord callers = Callers();
  EXPECT_EQ(callers.Get(F::kTotalPins), "300");
  EXPECT_EQ(callers.Get(F::kHighGame), "300");
  EXPECT_EQ(callers.Get(F::kGamesPlayed), "2");
  EXPECT_EQ(callers.Get(F::kAverage), "150");
}

TEST_F(PlayGamesTest, BeforeTheNextGameTheSheetAndTheBoxAreBlankedAndThePanelDrawn) {
  door().game.comments_on = false;
  balls_.Add(kTwelveStrikes);
  balls_.Add(kAllGutters);
  fake_.keyboard.TypeText("\rY\r");
  Play(2);
  const std::string bytes = fake_.local_bytes();
  const size_t answered = bytes.find("Play Another");
  ASSERT_NE(answered, std::string::npos);
  const std::string between = bytes.substr(answered);
  const std::string strip = AllPieces(ScoreSheetStripArt());
  const size_t strip_at = between.find(strip);
  ASSERT_NE(strip_at, std::string::npos);
  const std::string after_strip = between.substr(strip_at + strip.size());
  const std::string blanked = ColorAt(15, 7, 8, 48) + std::string(29, ' ') + ColorAt(15, 7, 9, 48) +
                              std::string(29, ' ') + ColorAt(15, 7, 10, 48) + std::string(29, ' ');
  EXPECT_TRUE(after_strip.starts_with(blanked));
  // The panel shows the reloaded high game and counters back at 0.
  EXPECT_NE(after_strip.find(ColorAt(0, 7, 18, 70) + "300"), std::string::npos);
  EXPECT_NE(after_strip.find(ColorAt(0, 7, 20, 70) + "0"), std::string::npos);
}

TEST_F(PlayGamesTest, NoEndsTheGamesWithGamesLeft) {
  balls_.Add(kAllGutters);
  fake_.keyboard.TypeText("\rN");
  Play(3);
  EXPECT_EQ(balls_.rolled().size(), 20u);
  EXPECT_EQ(door().game.games_left, 2);
  EXPECT_EQ(Callers().Get(F::kGamesPlayed), "1");
}

// A caller who confirms quitting in the fifth frame: the score so far is recorded, the
// farewell is shown, the bulletins are written and the program ends with 0.
TEST_F(PlayGamesTest, QuitMidGameRecordsTheScoreSoFarAndSaysFarewell) {
  door().session.node.ansi_bulletin_path = "HiRulk.ans";
  door().session.node.ascii_bulletin_path = "HiRulk.asc";
  door().game.comments_on = false;
  balls_.Add({5, 4, 4, 4, 6, 3, 6, 3});
  const BallThrower scripted = balls_.Thrower();
  door().today = TodayOf(door());
  LookUpPlayer(door().session, door().records, door().today);
  door().game.games_left = 1;
  fake_.ClearOutput();
  try {
    PlayGames(door(), std::nullopt, [&](Session& session, GameState& game) {
      return balls_.done() ? ThrowResult{Ending::kCallerQuit} : scripted(session, game);
    });
    FAIL() << "the visit went on";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(door().game.frame_no, 5);
  EXPECT_EQ(Callers().Get(F::kHighGame), "35");
  EXPECT_EQ(Callers().Get(F::kGamesPlayed), "1");
  const std::string& sent = fake_.local_bytes();
  EXPECT_EQ(sent.find(" points "), std::string::npos);
  EXPECT_NE(sent.find(FarewellArt().front()), std::string::npos);
  EXPECT_TRUE(sent.ends_with(std::string(kClearToGreyOnBlack)));
  EXPECT_TRUE(std::filesystem::exists(fake_.directory / "HiRulk.asc"));
}

// A new caller's first game creates the record; the next game must add to it, not make
// another.
TEST_F(PlayGamesTest, NewCallerPlaysTwoGamesIntoOneRecord) {
  PutPlayersOnDisk(fake_, NumberedPlayers(1));
  balls_.Add({9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0});
  balls_.Add(kAllGutters);
  fake_.keyboard.TypeText("\rY\r");
  door().game.comments_on = false;
  Play(2);
  const std::vector<PlayerRecord> players = PlayersOnDisk(fake_);
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(Callers().Get(F::kTotalPins), "90");
  EXPECT_EQ(Callers().Get(F::kGamesPlayed), "2");
  EXPECT_EQ(Callers().Get(F::kAverage), "45");
}

// A visit keeps the day it began on: a game the caller finishes after midnight counts for
// that day, and in the month of that day.
TEST_F(PlayGamesTest, AGameFinishedAfterMidnightCountsForTheDayTheVisitBegan) {
  fake_.clock.Set({1996, 3, 31, 23, 59});
  StartClockWithMinutesLeft(door(), 30);
  PutPlayersOnDisk(fake_, {MakeRecord("JOHN SMITH", "03-30-1996", "50", "50", "50",
                                      std::string(29, 'O') + "X", "1")});
  door().game.comments_on = false;
  balls_.Add(kAllGutters);
  const BallThrower scripted = balls_.Thrower();
  fake_.keyboard.TypeText("\r");
  door().today = TodayOf(door());
  LookUpPlayer(door().session, door().records, door().today);
  door().game.games_left = 1;
  PlayGames(door(), std::nullopt, [&](Session& session, GameState& game) {
    fake_.clock.Set({1996, 4, 1, 0, 5});
    return scripted(session, game);
  });
  EXPECT_EQ(Callers().Get(F::kLastDate), "03-31-1996");
  EXPECT_EQ(Callers().Get(F::kDayFlags), std::string(29, 'O') + "XX");
  EXPECT_EQ(Callers().Get(F::kGamesPlayed), "2");
}

TEST_F(PlayGamesTest, EachGameStartsClean) {
  door().game.split_flag = door().game.tough_split_flag = true;
  door().game.practising = true;
  door().game.strikes = 5;
  door().game.spares = 5;
  bool checked = false;
  const BallThrower scripted = balls_.Thrower();
  balls_.Add(kAllGutters);
  fake_.keyboard.TypeText("\r");
  door().today = TodayOf(door());
  LookUpPlayer(door().session, door().records, door().today);
  const int games_before = door().records.games_this_month;
  door().game.games_left = 1;
  door().game.comments_on = false;
  PlayGames(door(), std::nullopt, [&](Session& session, GameState& game) {
    if (!checked) {
      checked = true;
      EXPECT_FALSE(game.split_flag || game.tough_split_flag);
      EXPECT_FALSE(game.practising);
      EXPECT_EQ(ThrowKeyWatch(game), KeyWatch::kGame);
      EXPECT_EQ(game.strikes + game.spares, 0);
      EXPECT_EQ(door().records.games_this_month, games_before + 1);
      EXPECT_EQ(game.games_left, 0);
    }
    return scripted(session, game);
  });
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace zandrel
