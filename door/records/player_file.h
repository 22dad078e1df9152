#pragma once

namespace zandrel {

struct Door;

// Finds the caller in Zandrel.dat (creating the file, closing a finished month, refusing the
// caller when the file is full) and learns whether the caller has played today.
void LookUpPlayer(Door& door);
// Adds a game of `score` pins to the caller's record and rewrites the file sorted. A new
// caller whose place another node took meanwhile (the month filled during the game) is
// refused as at the look-up, with the score in the error log; nobody is dropped.
void RecordGame(Door& door, int score);
// Takes the caller's high game and average from the file again.
void ReloadPlayer(Door& door);

}  // namespace zandrel
