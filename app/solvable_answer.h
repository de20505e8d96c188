#pragma once
// What the solver's answer shows on the "still solvable" sign.
#include "game/solver/finish_solver.h"
#include "scene/solvable_sign.h"

// Green while one frog can be reached, amber once it cannot (the fewest frogs beside it only
// when proved), grey when the answer is not known.
TSolvableSign SignOfAnswer(const TFinishResult& answer);

// VUMLI_SOLVER=off in the environment: the solver searches nothing (benchmarks measure frames
// without it; the sign stays grey and a hint finds nothing).
bool SolverSwitchedOff();
