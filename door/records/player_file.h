#pragma once

namespace zandrel {

struct Door;

// Finds the caller in Zandrel.dat (creating the file, closing a finished month, refusing the
// caller when the file is full) and learns whether the caller has played today.
void LookUpPlayer(Door& door);
// Adds a game of `score` pins to the caller's record and rewrites the file sorted.
void RecordGame(Door& door, int score);
// Takes the caller's high game and average from the file again.
void ReloadPlayer(Door& door);

}  // namespace zandrel
