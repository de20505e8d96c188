#pragma once
// Building blocks of the sound samples: a sample buffer at a rate, tones with envelopes, noise.
#include <cstdint>
#include <vector>

#include "tools/assetgen/seeded_random.h"

namespace assetgen {

struct TSampleBuffer {
  std::uint32_t Rate;
  std::vector<float> Samples;

  TSampleBuffer(std::uint32_t rate, std::size_t count) : Rate(rate), Samples(count, 0.0f) {}
  float Seconds(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(Rate); }
};

// Attack-decay envelope: rises linearly over attack seconds, then falls exponentially with the given time constant.
float AttackDecay(float t, float attack, float decay);

// A plucked-bell note: a few harmonics with their own decays, mixed into the buffer from start (seconds).
void AddNote(TSampleBuffer& buf, float start, float duration, float frequency, float loudness);

// Scales the buffer so its peak is the given level, and fades the last few milliseconds to silence.
void Normalise(TSampleBuffer& buf, float peak);

// Frequency of a note given in semitones from A4 (440 Hz).
float NoteFrequency(int semitonesFromA4);

}  // namespace assetgen
