#include "door/records/farewell.h"

#include <string>

#include "door/records/bulletins.h"
#include "door/session/screen_set.h"
#include "door/session/session.h"
#include "door/session/terminal.h"

namespace zandrel {

void ShowFarewell(Session& session) {
  SendArt(session, FarewellArt());
  WriteBulletins(session);
  session.os.clock.Delay(1500);
  SendText(session, kClearToGreyOnBlack);
  session.os.clock.Delay(500);
}

}  // namespace zandrel
