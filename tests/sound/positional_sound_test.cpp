// What the listener hears, captured from OpenAL's loopback mixer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene_object.h"
#include "engine/sound/play_cue.h"
#include "engine/sound/sound_emitter.h"
#include "engine/sound/sound_manager.h"
#include "wave_builder.h"

using engine::TGLBaseSceneObject;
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

// Pitch of the left channel from `from` to `to` seconds, by counting zero crossings.
double FrequencyBetween(const std::vector<float>& stereo, double from, double to) {
  const auto first = std::size_t(std::lround(from * kRate)), last = std::size_t(std::lround(to * kRate));
  int crossings = 0;
  for (std::size_t f = first + 1; f < last && 2 * f < stereo.size(); ++f)
    if ((stereo[2 * f - 2] < 0.0f) != (stereo[2 * f] < 0.0f)) ++crossings;
  return crossings / (2.0 * (to - from));
}

class HeardSound : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(manager.Silent()) << "no loopback device";
    library.Add("Tone.wav", wavetest::ToneWave(11025, 2.6, 440.0));
    library.Add("Short.wav", wavetest::ToneWave(11025, 0.3, 440.0));
    manager.SetListener(&listener);
  }
  void Play(TGLBaseSceneObject& object, const char* name) { engine::PlayCue(object, manager, library, name); }

  engine::TGLSoundLibrary library;
  TGLSMOpenAL manager{engine::TSoundOutput::Loopback};
  TGLBaseSceneObject listener{"dmc_Main"};
};

TEST_F(HeardSound, TheCaptureHoldsTheSampleThenSilence) {
  TGLBaseSceneObject frogs;
  frogs.SetPosition({0.0f, 0.0f, -1.0f});
  Play(frogs, "Short.wav");
  for (int i = 0; i < 36; ++i) manager.DoProgress(1.0 / 60.0);
  ASSERT_NEAR(double(manager.Captured().size()), 2.0 * 0.6 * kRate, 2.0);
  EXPECT_GT(EnergyBetween(manager.Captured(), 0.0, 0.29).Total(), 100.0);
  EXPECT_LT(EnergyBetween(manager.Captured(), 0.32, 0.6).Total(), 1e-6);
}

// The start-of-game tune: a source 5 units from the centre of an object turned at 150 degrees
// per second, around a listener at that centre facing -Z. It must sweep from one ear to the
// other and back.
TEST_F(HeardSound, ASourceCirclingTheListenerSweepsAcrossTheEars) {
  constexpr double kTurnSpeed = 150.0, kUpdate = TGLSMOpenAL::kUpdateInterval;
  TGLBaseSceneObject sound("dmc_Sound");
  TGLBaseSceneObject& s = sound.AddNewChild<TGLBaseSceneObject>("dmc_S");
  s.SetPosition({0.0f, 0.0f, -5.0f});
  const auto turnTo = [&](double t) { sound.SetTurnAngle(float(-90.0 + kTurnSpeed * t)); };  // right at t = 0
  turnTo(0.0);
  Play(s, "Tone.wav");
  const int updates = int(std::lround(360.0 / kTurnSpeed / kUpdate));  // one whole turn
  std::vector<float> xs = {s.AbsolutePosition().x};                 // where each interval sounds from
  for (int k = 1; k <= updates; ++k) {
    turnTo(k * kUpdate);  // where the object is when the manager next looks
    manager.DoProgress(kUpdate);
    xs.push_back(s.AbsolutePosition().x);
  }
  double most = 0.0, least = 0.0;
  int centred = 0;
  for (int k = 0; k < updates; ++k) {
    // OpenAL glides to new gains over about 50 ms: measure the settled rest of the interval.
    const Energy e = EnergyBetween(manager.Captured(), k * kUpdate + 0.06, (k + 1) * kUpdate);
    ASSERT_GT(e.Total(), 1.0) << "silent in interval " << k;
    if (std::abs(xs[k]) > 2.5f) {
      EXPECT_EQ(e.Balance() > 0.0, xs[k] > 0.0f) << "wrong ear in interval " << k << ", x = " << xs[k];
    }
    if (std::abs(xs[k]) < 0.01f) {
      EXPECT_NEAR(e.Balance(), 0.0, 0.02) << "ahead or behind, interval " << k;
      ++centred;
    }
    most = std::max(most, e.Balance());
    least = std::min(least, e.Balance());
  }
  EXPECT_GT(most, 0.98) << "never right only";
  EXPECT_LT(least, -0.98) << "never left only";
  EXPECT_EQ(centred, 2) << "passes straight ahead and straight behind once each";
}

// Sources carry their velocity, measured between updates: with a Doppler factor of 1 and a
// world unit of one metre, a tone coming at 20 units per second sounds 343.3 / 323.3 times
// higher, and going away 343.3 / 363.3 times lower.
TEST_F(HeardSound, AMovingSourceIsHeardWithItsDopplerShift) {
  struct Case {
    float Speed;  // along +Z, towards the listener at the origin from in front of it
    double Pitch;
  };
  for (const Case c : {Case{0.0f, 1.0}, Case{20.0f, 343.3 / 323.3}, Case{-20.0f, 343.3 / 363.3}}) {
    TGLBaseSceneObject source;
    source.SetPosition({0.0f, 0.0f, -20.0f});
    manager.TakeCaptured();
    const double start = manager.Time();
    Play(source, "Tone.wav");
    for (int i = 0; i < 5; ++i) {
      source.SetPosition(source.Position() + glm::vec3(0.0f, 0.0f, c.Speed * 0.1f));
      manager.DoProgress(0.1);
    }
    EXPECT_NEAR(FrequencyBetween(manager.Captured(), 0.25, manager.Time() - start) / 440.0, c.Pitch, 0.01)
        << "speed " << c.Speed;
    source.GetBehaviour<engine::TGLBSoundEmitter>()->SetPlaying(false);
  }
}

// Roll-off factor 1 from a reference distance of 1: the amplitude falls as 1 / distance.
TEST_F(HeardSound, LoudnessFallsInverselyWithDistance) {
  std::vector<double> energies;
  for (const float distance : {2.0f, 8.0f}) {
    TGLBaseSceneObject source;
    source.SetPosition({0.0f, 0.0f, -distance});
    manager.TakeCaptured();
    const double start = manager.Time();
    Play(source, "Tone.wav");
    for (int i = 0; i < 3; ++i) manager.DoProgress(0.1);
    energies.push_back(EnergyBetween(manager.Captured(), 0.05, manager.Time() - start).Total());
    source.GetBehaviour<engine::TGLBSoundEmitter>()->SetPlaying(false);
  }
  EXPECT_NEAR(energies[0] / energies[1], 16.0, 0.3);
}

// The listener is an object of the scene: its place and the way it faces decide the ears.
TEST_F(HeardSound, TheListenersPlaceAndFacingDecideTheEar) {
  struct Case {
    float ListenerTurn;
    glm::vec3 Source;
    double Balance;
  };
  listener.SetPosition({-1.0f, 0.0f, 0.0f});  // where the pond's root stands
  const Case cases[] = {
      {0.0f, {-6.0f, 0.0f, 0.0f}, -1.0},    // 5 to the left of the listener
      {0.0f, {4.0f, 0.0f, 0.0f}, +1.0},     // 5 to its right
      {0.0f, {-1.0f, 0.0f, -5.0f}, 0.0},    // straight ahead
      {180.0f, {4.0f, 0.0f, 0.0f}, -1.0},   // facing +Z, world +X is on the left
  };
  TGLBaseSceneObject source;
  for (const Case& c : cases) {
    listener.SetTurnAngle(c.ListenerTurn);
    source.SetPosition(c.Source);
    if (auto* emitter = source.GetBehaviour<engine::TGLBSoundEmitter>()) emitter->SetPlaying(false);
    manager.TakeCaptured();
    const double start = manager.Time();
    Play(source, "Tone.wav");
    for (int i = 0; i < 3; ++i) manager.DoProgress(0.1);
    const Energy e = EnergyBetween(manager.Captured(), 0.05, manager.Time() - start);
    EXPECT_NEAR(e.Balance(), c.Balance, 0.02) << "source at " << c.Source.x << ", " << c.Source.z;
  }
}

}  // namespace
