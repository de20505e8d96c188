#pragma once
// The sound libraries' own diagnostics (ALSA's and OpenAL Soft's) are for debugging: without a sound
// card they print a screenful of errors that a player would take for failures of the game.

namespace engine {

// True when VUMLI_SOUND_DEBUG is set to anything but empty or 0: the libraries may then speak.
bool SoundDebugRequested();

// Keeps ALSA's and OpenAL Soft's messages off standard error unless SoundDebugRequested. Must run
// before the first OpenAL call, which is when OpenAL Soft reads its log level (an ALSOFT_LOGLEVEL the
// user set is kept).
void QuietSoundLibraries();

}  // namespace engine
