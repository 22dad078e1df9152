#pragma once

#include <array>
#include <string>

namespace zandrel {

// Pins 1-10 in the standard triangle; index 0 is unused so that pin numbers index directly.
// The pins a ball knocks travel with its throw; the rack takes them when the ball is scored.
struct PinRack {
  std::array<uint8_t, 11> down{};  // down before the ball now being rolled

  void Clear() { down.fill(0); }
  void KnockDown(const std::array<uint8_t, 11>& hits) {
    for (int pin = 1; pin <= 10; ++pin) {
      if (hits[pin]) down[pin] = 1;
    }
  }
};

// Frames 1-10, with the tenth frame's bonus balls as frames 11 and 12; index 0 unused.
struct ScoreSheet {
  std::array<int, 13> first_ball{};
  std::array<int, 13> frame_pins{};
  std::array<int, 13> running_total{};
  std::array<uint8_t, 13> strike{};
  std::array<uint8_t, 13> spare{};
  // What the sheet on the screen shows, so that a redraw can paint it again.
  std::array<uint8_t, 13> balls_scored{};
  std::array<uint8_t, 13> total_written{};
};

struct GameState {
  PinRack rack;

  // The game.
  int ball_no = 1;
  ScoreSheet sheet;
  int frame_no = 1;
  bool game_over = false;
  int games_left = 0;
  // This game's strikes and spares, counted on the player panel.
  int strikes = 0;
  int spares = 0;
  // The main menu's practice throws, not a game: no clock, no quitting, no redraw.
  bool practising = false;

  // Commentary.
  bool comments_on = false;  // a remark after each ball; the caller switches it with "C"
  bool split_flag = false;
  bool tough_split_flag = false;
};

}  // namespace zandrel
