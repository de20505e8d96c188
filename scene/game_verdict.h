#pragma once
// The lines below "Vége a játéknak": what the frogs left are worth, and the best result kept for
// the board.
#include <QString>

#include "game/game_result.h"

// By the frogs left: one on the board's target pad (the centre, or a target of its own), one
// elsewhere, two, or more.
QString VerdictText(int frogsLeft, bool onTarget, bool targetIsCentre);
// "Eddigi legjobb: 1 béka, 02:31" (the time as the panel shows it), marked "tippekkel" when a hint
// helped.
QString BestResultText(const TGameResult& best);
