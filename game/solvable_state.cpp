/*
 * Turns a solver answer into a sign, any success first, and reads the solver's environment switch.
 */
#include "game/solvable_state.h"

#include "game/solver/finish_solver.h"

#include <cstdlib>
#include <string_view>

TSolvableSign SignOfAnswer(const TFinishResult& answer) {
  if (answer.kind == TFinishKind::OnTarget || answer.kind == TFinishKind::OneFrog ||
      answer.oneFrog == TOneFrog::Reachable)
    return {TSolvableState::Reachable, 0};
  // An unproved frogsLeft of 3 gives 0, not 3.
  if (answer.oneFrog == TOneFrog::Unreachable)
    return {TSolvableState::Unreachable, answer.fewestProved ? answer.frogsLeft : 0};
  return {};
}

bool SolverSwitchedOff() {
  const char* value = std::getenv("VUMLI_SOLVER");
  // Unset gives null, hence false; "OFF" does not match.
  return value && std::string_view(value) == "off";
}
