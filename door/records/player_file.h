#pragma once

namespace zandrel {

struct RecordsState;
struct Session;

// Finds the caller in Zandrel.dat (creating the file, closing a finished month) and learns
// whether the caller has played today. False when the file is full: the caller has been told
// so, and the visit ends the call.
bool LookUpPlayer(Session& session, RecordsState& records);
// Adds a game of `score` pins to the caller's record and rewrites the file sorted. A new
// caller whose place another node took meanwhile (the month filled during the game) is
// refused as at the look-up, with the score in the error log, and false returned for the
// visit to end the call; nobody is dropped.
bool RecordGame(Session& session, RecordsState& records, int score);
// Takes the caller's high game and average from the file again.
void ReloadPlayer(Session& session, RecordsState& records);

}  // namespace zandrel
