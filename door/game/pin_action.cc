#include "door/game/pin_action.h"

#include "door/game/game_state.h"
#include "door/game/pin_rules.h"
#include "door/session/session.h"

namespace zandrel {

void PinAction(Session& session, GameState& game) {
  RandomSource& random = session.os.random;
  // All four draws are made on every call, whether the rule reads them or not.
  Draws draws{};
  for (int d = 1; d <= 4; ++d) draws[d] = random.Draw(kDrawRanges[d].low, kDrawRanges[d].high);

  const PinRuleTable* table = game.ball_no == 1   ? &FirstBallRules()
                              : game.ball_no == 2 ? &SecondBallRules()
                                                  : nullptr;
  if (table == nullptr) return;
  if (const PinRule* rule = table->Find(game.release_column, game.curve_stop)) {
    ApplyPinRule(*rule, draws, game.rack);
  }
}

}  // namespace zandrel
