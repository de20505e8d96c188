#pragma once
// The heads-up panel's two lines: frogs left and time played.
#include <QString>
#include <cstdint>

struct TPondScene;

// "Vumli %d" with the frog count.
QString FrogCountText(std::int32_t frogCount);
// "Idő " and the time played (ElapsedTimeText), in the player's language.
QString PlayTimeText(const QString& elapsedText);

// One refresh of the panel at date-time `now` (days): the elapsed time since gameStart is kept
// in elapsedText unless the game-over text is shown (then the last time stays), and both HUD
// texts are rewritten.
void RefreshHeadsUp(TPondScene& pond, std::int32_t frogCount, double gameStart, double now, QString& elapsedText);
