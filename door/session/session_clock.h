#pragma once

#include <string>

#include "door/session/ending.h"

namespace zandrel {

struct Session;

// What the screen holds while the clock runs. During a game the minutes also show on the
// player panel, the last three are warned of, and time up ends the game.
enum class ClockScreen { kNoGame, kGame };

// Fixes the minute at which the caller's time is over, from the time now and the minutes the
// drop file allows. Minutes count on across midnight.
void StartSessionClock(Session& session);

// Recomputes the minutes left; on a change it counts a minute of inactivity, updates the
// sysop's status line and, with a game on `screen`, the player panel and gives the warnings.
// Returns kTimeUp when a game's time is over (the cursor left where the warning put it, for
// ShowTimeUp), kCallerGone when the caller is gone.
Ending ClockTick(Session& session, ClockScreen screen);

// The time-up notice in the message box, left for three seconds.
void ShowTimeUp(Session& session);

// True when a game is on `screen` and no minute is left, as the tick finds it. The tick runs
// only while the door waits, so a key taken without a wait needs this.
bool TimeIsUp(Session& session, ClockScreen screen);

// The minutes left as the panel and the status line show them: "" before the first tick.
std::string MinutesLeftText(const Session& session);

// Rows 24 and 25 of the sysop's screen; nothing goes to the caller.
void DrawStatusLine(Session& session);

// Animation pauses that suit the caller's line speed.
void SetLineDelays(Session& session);

}  // namespace zandrel
