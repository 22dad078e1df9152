// Placeholder definitions so that the door links while this piece is being built; the
// owner deletes this file when the real one lands.
#include <stdexcept>
#include "door/session/chat_window.h"
namespace zandrel {
void ChatWindow(Door&) { throw std::logic_error("chat not built yet"); }
}  // namespace zandrel
