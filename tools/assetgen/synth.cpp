/*
 * Mixes decaying sine partials into a float buffer and then scales the result to a chosen peak.
 * AddNote only adds to what is there, so overlapping notes can sum past 1. Normalise therefore
 * belongs after the last note, and its closing fade applies to the buffer's end, not to each note.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

float AttackDecay(float t, float attack, float decay) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

void AddNote(TSampleBuffer& buf, float start, float duration, float frequency, float loudness) {
  // A negative start is clamped for the index only: t still counts from the real start, so such a
  // note enters part-way through its envelope.
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * buf.Rate);
  const std::size_t last = std::min(buf.Samples.size(), static_cast<std::size_t>((start + duration) * buf.Rate));
  for (std::size_t i = first; i < last; ++i) {
    const float t = buf.Seconds(i) - start;
    // Ramps the last 30 ms to zero, because the exponential decay alone would be cut off with a
    // click.
    const float release = std::clamp((duration - t) / 0.03f, 0.0f, 1.0f);
    const float body = std::sin(kTwoPi * frequency * t) * AttackDecay(t, 0.006f, 0.35f);
    const float second = 0.35f * std::sin(kTwoPi * 2.0f * frequency * t) * AttackDecay(t, 0.004f, 0.12f);
    const float third = 0.15f * std::sin(kTwoPi * 3.0f * frequency * t) * AttackDecay(t, 0.003f, 0.06f);
    buf.Samples[i] += loudness * release * (body + second + third);
  }
}

void Normalise(TSampleBuffer& buf, float peak) {
  float most = 0.0f;
  for (float s : buf.Samples) most = std::max(most, std::abs(s));
  // A silent buffer gets gain 0, which avoids dividing by zero.
  const float gain = most > 0.0f ? peak / most : 0.0f;
  const std::size_t fade = std::min<std::size_t>(buf.Samples.size(), buf.Rate / 200);
  for (std::size_t i = 0; i < buf.Samples.size(); ++i) {
    const std::size_t fromEnd = buf.Samples.size() - 1 - i;
    const float tail = fromEnd < fade ? static_cast<float>(fromEnd) / static_cast<float>(fade) : 1.0f;
    buf.Samples[i] *= gain * tail;
  }
}

float NoteFrequency(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

}  // namespace assetgen
