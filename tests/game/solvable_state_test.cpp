// What the solver's answer says on the "still solvable" sign.
#include <gtest/gtest.h>

#include "game/solvable_state.h"
#include "game/solver/finish_solver.h"

namespace {
struct TSignCase {
  const char* what;
  TFinishResult answer;
  TSolvableSign sign;
};

TEST(SolvableSign, OfTheSolversAnswer) {
  auto answer = [](TFinishKind kind, TOneFrog oneFrog, int frogsLeft, bool proved) {
    TFinishResult result;
    result.kind = kind;
    result.oneFrog = oneFrog;
    result.frogsLeft = frogsLeft;
    result.fewestProved = proved;
    return result;
  };
  const TSignCase cases[] = {
      {"one frog on the target", answer(TFinishKind::OnTarget, TOneFrog::Reachable, 1, true),
       {TSolvableState::Reachable, 0}},
      {"one frog elsewhere", answer(TFinishKind::OneFrog, TOneFrog::Reachable, 1, true), {TSolvableState::Reachable, 0}},
      {"three frogs, proved", answer(TFinishKind::FewestFrogs, TOneFrog::Unreachable, 3, true),
       {TSolvableState::Unreachable, 3}},
      {"three frogs, not proved", answer(TFinishKind::FewestFrogs, TOneFrog::Unreachable, 3, false),
       {TSolvableState::Unreachable, 0}},
      {"unknown", answer(TFinishKind::Unknown, TOneFrog::Unknown, 0, false), {TSolvableState::Working, 0}},
  };
  for (const TSignCase& c : cases) EXPECT_EQ(SignOfAnswer(c.answer), c.sign) << c.what;
}
}  // namespace
