// What the listener hears, captured from OpenAL's loopback mixer.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/sound/play_cue.h"
#include "engine/sound/sound_manager.h"
#include "wave_builder.h"

using engine::TGLBSoundEmitter;
using engine::TGLSMOpenAL;

namespace {

constexpr int kRate = TGLSMOpenAL::kOutputFrequency;

struct Energy {
  double Left = 0.0, Right = 0.0;
  double Total() const { return Left + Right; }
  double Balance() const { return (Right - Left) / Total(); }  // -1 left only, +1 right only
};

// Energy of the captured stereo frames from `from` to `to` seconds.
Energy EnergyBetween(const std::vector<float>& stereo, double from, double to) {
  Energy e;
  const auto first = std::size_t(std::lround(from * kRate)), last = std::size_t(std::lround(to * kRate));
  for (std::size_t f = first; f < last && 2 * f + 1 < stereo.size(); ++f) {
    e.Left += double(stereo[2 * f]) * stereo[2 * f];
    e.Right += double(stereo[2 * f + 1]) * stereo[2 * f + 1];
  }
  return e;
}

class HeardSound : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(manager.Silent()) << "no loopback device";
    library.Add("Tone.wav", wavetest::ToneWave(11025, 2.6, 440.0));
    library.Add("Short.wav", wavetest::ToneWave(11025, 0.3, 440.0));
  }
  void Play(const char* name) { engine::PlayCue(emitter, library, name); }

  engine::TGLSoundLibrary library;
  TGLSMOpenAL manager{engine::TSoundOutput::Loopback};
  glm::vec3 sourceAt{0.0f, 0.0f, -1.0f};
  TGLBSoundEmitter emitter{manager, [this] { return sourceAt; }};
};

TEST_F(HeardSound, TheCaptureHoldsTheSampleThenSilence) {
  Play("Short.wav");
  for (int i = 0; i < 36; ++i) manager.DoProgress(1.0 / 60.0);
  ASSERT_NEAR(double(manager.Captured().size()), 2.0 * 0.6 * kRate, 2.0);
  EXPECT_GT(EnergyBetween(manager.Captured(), 0.0, 0.29).Total(), 100.0);
  EXPECT_LT(EnergyBetween(manager.Captured(), 0.32, 0.6).Total(), 1e-6);
}

// The start-of-game tune circles 5 units from the centre at 150 degrees per second around a
// listener facing -Z: it must sweep from one ear to the other and back.
TEST_F(HeardSound, ASourceCirclingTheListenerSweepsAcrossTheEars) {
  constexpr double kTurnSpeed = 150.0, kRadius = 5.0, kUpdate = TGLSMOpenAL::kUpdateInterval;
  const auto at = [&](double t) {  // in front at t = 0, right at 0.6 s, behind, left at 1.8 s
    const double a = glm::radians(kTurnSpeed * t);
    return glm::vec3(float(kRadius * std::sin(a)), 0.0f, float(-kRadius * std::cos(a)));
  };
  sourceAt = at(0.0);
  Play("Tone.wav");
  const int updates = int(std::lround(360.0 / kTurnSpeed / kUpdate));  // one whole turn
  for (int k = 1; k <= updates; ++k) {
    sourceAt = at(k * kUpdate);  // where the object is when the manager next looks
    manager.DoProgress(kUpdate);
  }
  // The sound of update interval k was placed where the source stood at its start.
  double most = 0.0, least = 0.0;
  for (int k = 0; k < updates; ++k) {
    const double t = k * kUpdate;
    // OpenAL glides to new gains over about 50 ms: measure the settled rest of the interval.
    const Energy e = EnergyBetween(manager.Captured(), t + 0.06, t + kUpdate);
    ASSERT_GT(e.Total(), 1.0) << "silent at " << t << " s";
    const float x = at(t).x;
    if (std::abs(x) > 2.5f) {
      EXPECT_EQ(e.Balance() > 0.0, x > 0.0f) << "wrong ear at " << t << " s, x = " << x;
    }
    most = std::max(most, e.Balance());
    least = std::min(least, e.Balance());
  }
  EXPECT_GT(most, 0.98) << "never right only";
  EXPECT_LT(least, -0.98) << "never left only";
  EXPECT_NEAR(EnergyBetween(manager.Captured(), 0.06, 0.1).Balance(), 0.0, 0.02) << "in front";
  EXPECT_NEAR(EnergyBetween(manager.Captured(), 1.26, 1.3).Balance(), 0.0, 0.02) << "behind";
}

// The listener is an object of the scene: its place and the way it faces decide the ears.
TEST_F(HeardSound, TheListenersPlaceAndFacingDecideTheEar) {
  struct Case {
    glm::mat4 Listener;
    glm::vec3 Source;
    double Balance;
  };
  const glm::mat4 pondRoot = glm::translate(glm::mat4(1.0f), glm::vec3(-1.0f, 0.0f, 0.0f));
  const glm::mat4 turnedRound = glm::rotate(pondRoot, glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  const Case cases[] = {
      {pondRoot, {-6.0f, 0.0f, 0.0f}, -1.0},     // 5 to the left of the listener
      {pondRoot, {4.0f, 0.0f, 0.0f}, +1.0},      // 5 to its right
      {pondRoot, {-1.0f, 0.0f, -5.0f}, 0.0},     // straight ahead
      {turnedRound, {4.0f, 0.0f, 0.0f}, -1.0},   // facing +Z, world +X is on the left
  };
  for (const Case& c : cases) {
    manager.SetListener([m = c.Listener] { return m; });
    sourceAt = c.Source;
    emitter.SetPlaying(false);
    manager.TakeCaptured();
    const double start = manager.Time();
    Play("Tone.wav");
    for (int i = 0; i < 3; ++i) manager.DoProgress(0.1);
    const Energy e = EnergyBetween(manager.Captured(), 0.05, manager.Time() - start);
    EXPECT_NEAR(e.Balance(), c.Balance, 0.02) << "source at " << c.Source.x << ", " << c.Source.z;
  }
}

}  // namespace
