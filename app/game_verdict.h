#pragma once
// The lines below "Vége a játéknak": what the frogs left are worth, and the best result kept for
// the board.
#include <QString>
#include <cstdint>

#include "game/game_result.h"

// By the frogs left: one on the board's target pad (the centre, or a target of its own), one
// elsewhere, two, or more.
QString VerdictText(int frogsLeft, bool onTarget, bool targetIsCentre);
// "Eddigi legjobb: 1 béka, 02:31", marked "tippel" when a hint helped.
QString BestResultText(const TGameResult& best);
// Minutes and seconds of a time played, "02:31"; the minutes go past 59.
QString MinutesSecondsText(std::int64_t elapsedMs);
