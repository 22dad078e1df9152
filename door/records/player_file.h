#pragma once

#include "door/session/ending.h"

namespace zandrel {

struct RecordsState;
struct Session;

// Finds the caller in Zandrel.dat (creating the file, closing a finished month) and learns
// whether the caller has played today. Ending::kNone when the visit goes on; kPlayerFileFull
// when the file is full (the caller has been told so); kCallerGone or kStopRequested when the
// wait for the standings lock was given up. The visit ends the call for each of these.
Ending LookUpPlayer(Session& session, RecordsState& records);
// Adds a game of `score` pins to the caller's record and rewrites the file sorted. A new
// caller whose place another node took meanwhile (the month filled during the game) is
// refused as at the look-up, with the score in the error log, and kPlayerFileFull returned
// for the visit to end the call; nobody is dropped. kCallerGone or kStopRequested: the wait
// for the standings lock was given up and the game is not recorded.
Ending RecordGame(Session& session, RecordsState& records, int score);
// Takes the caller's high game and average from the file again.
void ReloadPlayer(Session& session, RecordsState& records);

}  // namespace zandrel
