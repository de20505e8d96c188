#pragma once
// The game kept between runs, in the player's folder for the game: read at start-up, written when
// the window closes, and the box that asks before a game that cannot be written is lost.
#include <QString>
#include <optional>
#include <string>

#include "game/kept_game.h"

class QWidget;

QString KeptGameFile();
// The kept game, if there is a sound one; a damaged one is ignored with one line on standard error.
std::optional<TKeptGame> ReadKeptGameFile();
// Nothing when the game was written, else the reason (also said on standard error).
std::optional<std::string> WriteKeptGameFile(const TKeptGame& kept);
// Tells the player why the game in play cannot be kept; true when they quit anyway. The default
// button (Enter, Esc) stays.
bool AskQuitWithoutKeeping(QWidget* parent, const std::string& problem);
