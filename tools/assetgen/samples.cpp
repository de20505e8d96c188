#include "tools/assetgen/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/synth.h"
#include "tools/assetgen/wav_writer.h"

namespace assetgen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A bubble bursting at the surface: a sine whose pitch sweeps upward as it dies, then a smaller second bubble.
TSampleBuffer Bubble() {
  TSampleBuffer buf(11025, 1824);
  TSeededRandom rnd(0xB0B1u);
  struct TBubble { float Start, From, To, Decay, Level; };
  for (const TBubble& b : {TBubble{0.0f, 320.0f, 1300.0f, 0.035f, 1.0f}, TBubble{0.07f, 520.0f, 1900.0f, 0.02f, 0.5f}}) {
    float phase = 0.0f;
    for (std::size_t i = 0; i < buf.Samples.size(); ++i) {
      const float t = buf.Seconds(i) - b.Start;
      if (t < 0.0f) continue;
      const float f = b.From * std::pow(b.To / b.From, std::min(1.0f, t / 0.09f));
      phase += kTwoPi * f / buf.Rate;
      buf.Samples[i] += b.Level * std::sin(phase) * AttackDecay(t, 0.002f, b.Decay);
    }
  }
  // The splash's hiss at the very start.
  for (std::size_t i = 0; i < buf.Samples.size(); ++i)
    buf.Samples[i] += 0.25f * static_cast<float>(rnd.Range(-1.0, 1.0)) * AttackDecay(buf.Seconds(i), 0.001f, 0.012f);
  Normalise(buf, 0.9f);
  return buf;
}

// A two-part croak ("rib-bit"): a glottal pulse train rings two throat resonances (a buzzy,
// hollow tone), its loudness throbbing about 25 times a second, the second part lower and longer.
TSampleBuffer Croak() {
  TSampleBuffer buf(11025, 3757);
  TSeededRandom rnd(0xC70Au);
  struct TResonator {
    float A1, A2, Y1 = 0.0f, Y2 = 0.0f;
    TResonator(float frequency, float bandwidth, float rate) {
      const float r = std::exp(-std::numbers::pi_v<float> * bandwidth / rate);
      A1 = 2.0f * r * std::cos(kTwoPi * frequency / rate);
      A2 = -r * r;
    }
    float Step(float x) {
      const float y = A1 * Y1 + A2 * Y2 + x;
      Y2 = Y1;
      Y1 = y;
      return y;
    }
  };
  struct TPart { float Start, Length, Pitch; };
  TResonator low(420.0f, 60.0f, 11025.0f), high(1150.0f, 140.0f, 11025.0f);
  float phase = 0.0f, lastIn = 0.0f, lastOut = 0.0f;
  for (std::size_t i = 0; i < buf.Samples.size(); ++i) {
    const float now = buf.Seconds(i);
    float drive = 0.0f;
    for (const TPart& p : {TPart{0.0f, 0.12f, 95.0f}, TPart{0.15f, 0.18f, 80.0f}}) {
      const float t = now - p.Start;
      if (t < 0.0f || t > p.Length) continue;
      const float envelope = std::min({1.0f, t / 0.01f, (p.Length - t) / 0.03f});
      const float throb = 0.55f + 0.45f * std::sin(kTwoPi * 25.0f * t);
      const float f0 = p.Pitch * (1.0f - 0.12f * t / p.Length);  // the pitch sags a little
      phase += f0 / buf.Rate;
      const float pulse = phase >= 1.0f ? 1.0f : 0.0f;
      phase -= std::floor(phase);
      drive = envelope * throb * (pulse + 0.03f * static_cast<float>(rnd.Range(-1.0, 1.0)));
    }
    const float voiced = low.Step(drive) + 0.45f * high.Step(drive);
    // Remove any offset so the sample swings evenly about silence.
    const float out = voiced - lastIn + 0.995f * lastOut;
    lastIn = voiced;
    lastOut = out;
    buf.Samples[i] = out;
  }
  Normalise(buf, 0.85f);
  return buf;
}

// A bright start-of-game tune in C major, rising to the octave.
TSampleBuffer StartTune() {
  TSampleBuffer buf(11025, 27104);
  // Semitones from A4 and lengths in beats (one beat 0.15 s).
  struct TStep { int Note; float Beats; };
  const TStep melody[] = {{3, 1}, {7, 1}, {10, 1}, {15, 2}, {10, 1}, {15, 1}, {19, 3},
                          {17, 1}, {15, 1}, {14, 1}, {15, 3}};
  float t = 0.02f;
  for (const TStep& s : melody) {
    const float length = s.Beats * 0.15f;
    AddNote(buf, t, length + 0.25f, NoteFrequency(s.Note), 1.0f);
    AddNote(buf, t, length + 0.25f, NoteFrequency(s.Note - 12), 0.3f);
    t += length;
  }
  Normalise(buf, 0.85f);
  return buf;
}

// A gentle closing tune falling to the tonic.
TSampleBuffer EndTune() {
  TSampleBuffer buf(11025, 21328);
  struct TStep { int Note; float Beats; };
  const TStep melody[] = {{10, 1}, {7, 1}, {3, 1}, {5, 1}, {2, 1}, {-2, 1}, {3, 4}};
  float t = 0.02f;
  for (const TStep& s : melody) {
    const float length = s.Beats * 0.18f;
    AddNote(buf, t, std::min(length + 0.3f, 1.93f - t), NoteFrequency(s.Note), 1.0f);
    AddNote(buf, t, std::min(length + 0.3f, 1.93f - t), NoteFrequency(s.Note - 12), 0.4f);
    t += length;
  }
  Normalise(buf, 0.8f);
  return buf;
}

// A soft click: a short filtered noise tick with a little low thump.
TSampleBuffer Click() {
  TSampleBuffer buf(8000, 526);
  TSeededRandom rnd(0xC11Cu);
  float smooth = 0.0f;
  for (std::size_t i = 0; i < buf.Samples.size(); ++i) {
    const float t = buf.Seconds(i);
    smooth += 0.35f * (static_cast<float>(rnd.Range(-1.0, 1.0)) - smooth);
    buf.Samples[i] = smooth * AttackDecay(t, 0.0005f, 0.004f) +
                     0.6f * std::sin(kTwoPi * 180.0f * t) * AttackDecay(t, 0.001f, 0.012f);
  }
  Normalise(buf, 0.45f);
  return buf;
}

TSampleFile Pack(const std::string& name, const TSampleBuffer& buf, int bits) {
  TSampleFile f{name, buf.Rate, bits, static_cast<std::uint32_t>(buf.Samples.size() * (bits / 8)), {}};
  f.File = EncodeWav(buf.Samples, buf.Rate, bits);
  return f;
}

}  // namespace

std::vector<TSampleFile> MakeSamples() {
  return {Pack("Bubble.wav", Bubble(), 8), Pack("Frog.wav", Croak(), 8), Pack("Quest1.wav", StartTune(), 8),
          Pack("End.wav", EndTune(), 8), Pack("WD.wav", Click(), 16)};
}

}  // namespace assetgen
