#include "engine/effects/fire_fx_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const glm::vec3 kSplashPoint{-1.5f, -1.2f, 3.0f};

class SplashTest : public ::testing::Test {
 protected:
  SplashTest() : fire(SplashFireSettings()) { fire.Seed(7); }

  void Advance(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) fire.Progress(kFrame, reference);
  }
  // What a splash does: enable, reinitialise, one step, disable.
  void Splash(double dt = 0.0) {
    fire.Settings.Disabled = false;
    fire.Reinitialize();
    fire.Progress(dt, reference);
    fire.Settings.Disabled = true;
  }
  float MinVerticalSpeed() const {
    float v = 1e9f;
    for (const auto& p : fire.Particles()) v = std::min(v, p.Speed.y);
    return v;
  }
  float MaxVerticalSpeed() const {
    float v = -1e9f;
    for (const auto& p : fire.Particles()) v = std::max(v, p.Speed.y);
    return v;
  }
  glm::vec3 MeanOffset() const {
    glm::vec3 sum(0.0f);
    for (const auto& p : fire.Particles()) sum += p.Position - kSplashPoint;
    return sum / static_cast<float>(fire.ParticleCount());
  }

  TGLFireFXManager fire;
  glm::mat4 reference = glm::translate(glm::mat4(1.0f), kSplashPoint);
};

}  // namespace

TEST_F(SplashTest, DisabledManagerMakesNoParticles) {
  Advance(2.0);
  EXPECT_EQ(fire.ParticleCount(), 0u);
}

TEST_F(SplashTest, OneEnabledStepMakesAllNinetySixAtOnceAroundTheReference) {
  Splash();
  ASSERT_EQ(fire.ParticleCount(), 96u);
  for (const auto& p : fire.Particles()) {
    const glm::vec3 offset = p.Position - kSplashPoint;
    EXPECT_NEAR(offset.y, 0.0f, 1e-5f);  // a flat disc on the water...
    EXPECT_LE(glm::length(offset), 0.4f + 1e-5f);  // ...of FireRadius
    EXPECT_GT(p.Speed.y, 0.0f);                    // every droplet is thrown up
    EXPECT_EQ(p.Age, 0.0f);
  }
  // Thrown up at 2 u/s within ±50 %, not all alike.
  EXPECT_GE(MinVerticalSpeed(), 1.0f - 1e-5f);
  EXPECT_LE(MaxVerticalSpeed(), 3.0f + 1e-5f);
  EXPECT_GT(MaxVerticalSpeed() - MinVerticalSpeed(), 1.0f);
}

TEST_F(SplashTest, NoParticleIsAddedAfterTheSplashStep) {
  Splash(kFrame);
  Advance(0.5);
  EXPECT_EQ(fire.ParticleCount(), 96u);
}

TEST_F(SplashTest, DropletsRiseSpreadFallAndFade) {
  Splash();
  Advance(1.0);
  const glm::vec3 atOne = MeanOffset();
  EXPECT_GT(atOne.y, 0.6f);  // the crown stands about a unit high
  Advance(0.7);
  EXPECT_LT(MaxVerticalSpeed(), 0.0f);  // by now the pull has turned every droplet down
  const glm::vec3 later = MeanOffset();
  EXPECT_LT(later.y, atOne.y);

  // The crown widens: the droplets spread out from the splash point.
  float spread = 0.0f;
  for (const auto& p : fire.Particles())
    spread += glm::length(glm::vec2(p.Position.x - kSplashPoint.x, p.Position.z - kSplashPoint.z));
  EXPECT_GT(spread / fire.ParticleCount(), 0.6f);
}

TEST_F(SplashTest, ColourRunsFromInnerToOuterWhileFading) {
  Splash();
  const TFireParticle& first = fire.Particles().front();
  TFireParticle p = first;
  const glm::vec4 born = fire.ParticleColor(p);
  EXPECT_NEAR(born.r, 0.501961f, 1e-5f);
  EXPECT_NEAR(born.b, 1.0f, 1e-5f);
  EXPECT_NEAR(born.a, 1.0f - std::exp(-2.0f), 1e-5f);
  float lastAlpha = born.a;
  for (float share : {0.25f, 0.5f, 0.75f, 0.99f}) {
    p.Age = share * p.Life;
    const glm::vec4 c = fire.ParticleColor(p);
    EXPECT_LT(c.a, lastAlpha);
    EXPECT_NEAR(c.r, 0.501961f + 0.498039f * share, 1e-4f);
    lastAlpha = c.a;
  }
  EXPECT_LT(lastAlpha, 0.001f);
}

TEST_F(SplashTest, ParticlesDieWithinTheirLife) {
  Splash();
  Advance(2.2);  // each lives 75 to 100 % of three seconds
  EXPECT_EQ(fire.ParticleCount(), 96u);
  Advance(0.85);
  EXPECT_EQ(fire.ParticleCount(), 0u);
}

TEST_F(SplashTest, ASecondSplashDropsWhatIsLeftOfTheFirst) {
  Splash();
  Advance(1.0);
  const float firstAge = fire.Particles().front().Age;
  Splash();
  EXPECT_EQ(fire.ParticleCount(), 96u);
  EXPECT_GT(firstAge, 0.9f);
  for (const auto& p : fire.Particles()) EXPECT_EQ(p.Age, 0.0f);
}

TEST_F(SplashTest, PausedManagerNeitherEmitsNorMoves) {
  fire.Settings.Paused = true;
  Splash();
  EXPECT_EQ(fire.ParticleCount(), 0u);
  fire.Settings.Paused = false;
  Splash();
  Advance(0.5);
  const TFireParticle frozen = fire.Particles().front();
  fire.Settings.Paused = true;
  Advance(5.0);  // longer than any particle lives
  ASSERT_EQ(fire.ParticleCount(), 96u);
  EXPECT_EQ(fire.Particles().front().Position, frozen.Position);
  EXPECT_EQ(fire.Particles().front().Age, frozen.Age);
}

TEST(FireFXManager, IntervalEmissionFollowsTheTimerAndReinitializeClearsIt) {
  TFireFXSettings s = SplashFireSettings();
  s.UseInterval = true;
  s.Disabled = false;
  TGLFireFXManager fire(s);
  const glm::mat4 at(1.0f);
  fire.Progress(0.055, at);
  EXPECT_EQ(fire.ParticleCount(), 5u);
  EXPECT_NEAR(fire.EmissionTimer(), 0.005, 1e-6);
  fire.Progress(10.0, at);  // far more due than room: held to MaxParticles
  EXPECT_EQ(fire.ParticleCount(), 96u);
  fire.Reinitialize();
  EXPECT_EQ(fire.ParticleCount(), 0u);
  EXPECT_EQ(fire.EmissionTimer(), 0.0);
}

TEST(FireFXManager, ParticleCountIsHeldToASaneLimit) {
  TFireFXSettings s = SplashFireSettings();
  s.Disabled = false;
  s.MaxParticles = 2000000000;
  TGLFireFXManager fire(s);
  fire.Progress(0.0, glm::mat4(1.0f));
  EXPECT_EQ(fire.ParticleCount(), static_cast<std::size_t>(kFireMaxParticlesLimit));
  s.MaxParticles = -5;
  TGLFireFXManager none(s);
  none.Progress(0.0, glm::mat4(1.0f));
  EXPECT_EQ(none.ParticleCount(), 0u);
}

TEST(FireFXManager, DirectionsFollowTheReferencesAxesButNotItsScale) {
  TFireFXSettings s = SplashFireSettings();
  s.Disabled = false;
  TGLFireFXManager fire(s);
  // A reference lying on its side, scaled up: "up" for the splash is its local +Y, now world −X.
  glm::mat4 ref = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
  ref = glm::scale(ref, glm::vec3(5.0f));
  fire.Progress(0.0, ref);
  for (const auto& p : fire.Particles()) {
    EXPECT_LT(p.Speed.x, 0.0f);
    EXPECT_LE(glm::length(p.Position), 0.4f + 1e-5f);
    EXPECT_NEAR(p.Position.x, 0.0f, 1e-5f);
  }
}
