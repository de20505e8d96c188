#pragma once
// The player's choices kept between runs, in the standard per-user place (on Linux
// ~/.config/Vumli/Vumli.ini). Every setting the game keeps goes through this one store, so the
// store's names are set here once and do not depend on the application object.
#include <QString>
#include <optional>

#include "engine/multisampling.h"
#include "game/cells.h"
#include "game/game_result.h"

struct TPlayerSettings {
  bool Sound = true;        // "Hang"
  bool ShowTargets = true;  // "Lehetséges ugrások mutatása"
  bool ShowSolvable = true;  // "Megoldhatóság jelzése"
  friend bool operator==(const TPlayerSettings&, const TPlayerSettings&) = default;
};

// The kept settings; a missing file, a damaged one or a value that is not a plain true or false
// gives that setting's default.
TPlayerSettings ReadPlayerSettings();
// Keeps the settings; false when they could not be written (the game plays on with them).
bool WritePlayerSettings(const TPlayerSettings& settings);
// The best result kept for the board that starts from `layout` (its 121 bytes name it, so a
// loaded file counts as a board of its own); nothing when none is kept or it is damaged.
std::optional<TGameResult> ReadBestResult(const TBoard& layout);
// Keeps `result` for the board when it beats the kept one; returns the best result after.
TGameResult RecordResult(const TBoard& layout, const TGameResult& result);
// Smooth edges: "Multisampling=on" or "off" in the settings file forces them on or off; without
// it (or with any other value) they follow the renderer.
engine::TMultisampling ReadMultisamplingSetting();
// The file the settings live in.
QString PlayerSettingsFile();
