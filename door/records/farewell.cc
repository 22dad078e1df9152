#include "door/records/farewell.h"

#include <string>

#include "door/records/bulletins.h"
#include "door/session/screen_set.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

Ending ShowFarewell(Session& session) {
  SendArt(session, FarewellArt());
  // A caller found gone by the farewell's writes ends the visit as a lost call, with the
  // bulletins as they were.
  if (session.caller_gone) return Ending::kNone;
  if (const Ending stopped = WriteBulletins(session); stopped != Ending::kNone) return stopped;
  session.os.clock.Delay(1500);
  SendText(session, kClearToGreyOnBlack);
  session.os.clock.Delay(500);
  return Ending::kNone;
}

}  // namespace zandrel
