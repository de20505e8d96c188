#pragma once
// The player's choices kept between runs, in the standard per-user place (on Linux
// ~/.config/Vumli/Vumli.conf). Every setting the game keeps goes through this one store, so the
// store's names are set here once and do not depend on the application object.
#include <QString>

struct TPlayerSettings {
  bool Sound = true;        // "Hang"
  bool ShowTargets = true;  // "Lehetséges ugrások mutatása"
  friend bool operator==(const TPlayerSettings&, const TPlayerSettings&) = default;
};

// The kept settings; a missing file, a damaged one or a value that is not a plain true or false
// gives that setting's default.
TPlayerSettings ReadPlayerSettings();
// Keeps the settings; false when they could not be written (the game plays on with them).
bool WritePlayerSettings(const TPlayerSettings& settings);
// The file the settings live in.
QString PlayerSettingsFile();
