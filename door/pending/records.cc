// Placeholder definitions so that the door links while this piece is being built; the
// owner deletes this file when the real one lands.
#include <stdexcept>
#include "door/records/player_file.h"
#include "door/records/high_scores.h"
#include "door/records/farewell.h"
#include "door/session/end_prompt.h"
namespace zandrel {
void LookUpPlayer(Door&) { throw std::logic_error("records not built yet"); }
void RecordGame(Door&) { throw std::logic_error("records not built yet"); }
void ReloadPlayer(Door&) { throw std::logic_error("records not built yet"); }
void ShowHighScores(Door&) { throw std::logic_error("records not built yet"); }
void ShowFarewell(Door&) { throw std::logic_error("records not built yet"); }
void RunEndPrompt(Door&) { throw std::logic_error("records not built yet"); }
}  // namespace zandrel
