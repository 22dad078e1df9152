// Placeholder definitions so that the door links while this piece is being built; the
// owner deletes this file when the real one lands.
#include <stdexcept>
#include "door/game/throw_ball.h"
#include "door/game/practice.h"
namespace zandrel {
void ThrowBall(Door&) { throw std::logic_error("throw not built yet"); }
void RunInstructionsAndPractice(Door&) { throw std::logic_error("practice not built yet"); }
}  // namespace zandrel
