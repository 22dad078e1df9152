#include "door/game/message_box.h"

#include <string>

#include "door/session/terminal.h"

namespace zandrel {

void BlankMessageBox(Session& session) {
  for (int row = 8; row <= 10; ++row) {
    SendAt(session, pc::kWhite, pc::kGrey, row, 48, std::string(29, ' '));
  }
}

}  // namespace zandrel
