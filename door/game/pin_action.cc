#include "door/game/pin_action.h"

#include "door/game/game_state.h"
#include "door/game/pin_rules.h"
#include "door/game/throw.h"
#include "door/session/session.h"

namespace zandrel {

void PinAction(Session& session, int ball_no, const PinRack& rack, Throw& thrown) {
  RandomSource& random = session.os.random;
  // All four draws are made on every call, whether the rule reads them or not.
  Draws draws{};
  for (int d = 1; d <= 4; ++d) draws[d] = random.Draw(kDrawRanges[d].low, kDrawRanges[d].high);

  const PinRuleTable* table = ball_no == 1   ? &FirstBallRules()
                              : ball_no == 2 ? &SecondBallRules()
                                             : nullptr;
  if (table == nullptr) return;
  if (const PinRule* rule = table->Find(thrown.release_column, thrown.curve_stop)) {
    ApplyPinRule(*rule, draws, rack, thrown.hits);
  }
}

}  // namespace zandrel
