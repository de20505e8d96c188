#pragma once
// The sign beside the heads-up panel that tells whether one frog can still be reached: a green
// lamp while it can, amber once it cannot (with the fewest frogs any play leaves, when that is
// proved), grey while the answer is being worked out or is not known.
#include <QString>

#include "game/solvable_state.h"

struct TPondScene;

// "legalább N béka" for an amber sign with a proved count; empty otherwise.
QString SolvableSignText(const TSolvableSign& sign);
// The lamp's colour and the text beside it; `shown` false hides the whole sign.
void ShowSolvableSign(TPondScene& pond, const TSolvableSign& sign, bool shown);
