#pragma once
// What the solver's answer shows on the "still solvable" sign.
#include "game/solver/finish_solver.h"
#include "scene/solvable_sign.h"

// Green while one frog can be reached, amber once it cannot (the fewest frogs beside it only
// when proved), grey when the answer is not known.
TSolvableSign SignOfAnswer(const TFinishResult& answer);
