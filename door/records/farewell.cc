#include "door/records/farewell.h"

#include <string>

#include "door/door.h"
#include "door/records/bulletins.h"
#include "door/session/screen_set.h"
#include "door/session/terminal.h"

namespace zandrel {

void ShowFarewell(Door& door) {
  SendArt(door, FarewellArt());
  WriteBulletins(door);
  door.os.clock.Delay(1500);
  SendText(door, kClearToGreyOnBlack);
  door.os.clock.Delay(500);
}

}  // namespace zandrel
