#pragma once
// Whether one frog can still be reached from the position in play, as the solver's answer says:
// it can, it cannot (with the fewest frogs any play leaves, when that is proved), or not known
// yet.
struct TFinishResult;

enum class TSolvableState { Working, Reachable, Unreachable };

struct TSolvableSign {
  TSolvableState State = TSolvableState::Working;
  int AtLeast = 0;  // the proved fewest frogs; 0: not proved
  friend bool operator==(const TSolvableSign&, const TSolvableSign&) = default;
};

// Reachable while one frog can be reached, unreachable once it cannot (the fewest frogs only
// when proved), working when the answer is not known.
TSolvableSign SignOfAnswer(const TFinishResult& answer);

// VUMLI_SOLVER=off in the environment: the solver searches nothing (benchmarks measure frames
// without it; the sign stays grey and a hint finds nothing).
bool SolverSwitchedOff();
