#pragma once
// The five samples of snd_1, read from the program's built-in resources (":/sounds/<name>").
namespace engine {
class TGLSoundLibrary;
}

inline constexpr const char* kPondSamples[] = {"Bubble.wav", "Frog.wav", "Quest1.wav", "WD.wav", "End.wav"};

// Adds every sample found among the resources; a damaged one raises the reader's error.
void LoadPondSamples(engine::TGLSoundLibrary& snd_1);
