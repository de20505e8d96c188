#include "engine/effects/inertia_motion.h"
#include "engine/effects/inertia_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TRun {
  glm::vec3 Moved{0.0f};
  double Turn = 0.0, Roll = 0.0, Pitch = 0.0;
  double StoppedAt = -1.0;  // time of the first step after which the translation speed is zero
};

// Steps the motion for `seconds` in frames of dt, the way the cadencer would.
TRun Drive(TInertiaMotion& m, double seconds, double dt = kFrame) {
  TRun r;
  const int frames = static_cast<int>(std::lround(seconds / dt));
  for (int i = 1; i <= frames; ++i) {
    const TInertiaDelta d = AdvanceInertia(m, dt);
    r.Moved += d.Translation;
    r.Turn += d.Turn;
    r.Roll += d.Roll;
    r.Pitch += d.Pitch;
    if (r.StoppedAt < 0.0 && glm::length(m.TranslationSpeed) == 0.0f) r.StoppedAt = i * dt;
  }
  return r;
}

TInertiaMotion Stored(const char* name) {
  const TInertiaMotion* m = StoredInertia(name);
  EXPECT_NE(m, nullptr) << name;
  return m ? *m : TInertiaMotion{};
}

}  // namespace

TEST(InertiaMotion, NewInertiaMovesAtConstantSpeedWhateverTheFrames) {
  for (double dt : {kFrame, 1.0 / 256.0, 0.25, 2.0}) {
    TInertiaMotion m;  // damping on, all coefficients zero
    m.TranslationSpeed = {1.0f, -2.0f, 3.0f};
    m.PitchSpeed = 150.0;
    const TRun r = Drive(m, 2.0, dt);
    EXPECT_NEAR(r.Moved.x, 2.0, 1e-4) << dt;
    EXPECT_NEAR(r.Moved.y, -4.0, 1e-4) << dt;
    EXPECT_NEAR(r.Moved.z, 6.0, 1e-4) << dt;
    EXPECT_NEAR(r.Pitch, 300.0, 1e-6) << dt;
    EXPECT_EQ(m.TranslationSpeed, glm::vec3(1.0f, -2.0f, 3.0f));
    EXPECT_EQ(m.PitchSpeed, 150.0);
  }
}

TEST(InertiaMotion, NonPositiveOrNonFiniteStepsChangeNothing) {
  for (double dt : {0.0, -0.5, std::numeric_limits<double>::quiet_NaN(),
                    std::numeric_limits<double>::infinity()}) {
    TInertiaMotion m = Stored("stx_GameOver");
    const TInertiaDelta d = AdvanceInertia(m, dt);
    EXPECT_EQ(d.Translation, glm::vec3(0.0f));
    EXPECT_EQ(m.TranslationSpeed, glm::vec3(0.0f, -2.0f, -3.0f));
  }
}

// A moving object's position grows by the speed it had before this step's acceleration:
// the flying frog launched at (0, 6, 6) from height 4.95 under (0, -36, -15) splashes below -2
// after about 0.81 s.
TEST(InertiaMotion, AccelerationAfterTheMoveGivesTheFrogsArc) {
  TInertiaMotion m;
  m.TranslationSpeed = {0.0f, 6.0f, 6.0f};
  float y = 4.95f;
  double t = 0.0;
  while (y >= -2.0f && t < 5.0) {
    y += AdvanceInertia(m, kFrame).Translation.y;
    m.ApplyTranslationAcceleration(kFrame, {0.0f, -36.0f, -15.0f});
    t += kFrame;
  }
  EXPECT_NEAR(t, 0.81, 0.03);
  EXPECT_NEAR(m.TranslationSpeed.z, 6.0 - 15.0 * t, 1e-3);
}

// The game-over text: (0, -2, -3) under a constant damping of 0.7 comes to rest after
// |v| / 0.7 = 5.15 s and |v|² / 1.4 = 9.29 units, straight along its first direction.
TEST(InertiaMotion, ConstantDampingStopsTheGameOverDrift) {
  const double v0 = std::sqrt(13.0);
  for (double dt : {kFrame, 1.0 / 144.0, 0.05}) {
    TInertiaMotion m = Stored("stx_GameOver");
    const TRun r = Drive(m, 8.0, dt);
    EXPECT_NEAR(r.StoppedAt, v0 / 0.7, dt + 0.01) << dt;
    EXPECT_NEAR(glm::length(r.Moved), 13.0 / 1.4, 0.03) << dt;
    const glm::vec3 along = glm::normalize(glm::vec3(0.0f, -2.0f, -3.0f));
    EXPECT_NEAR(glm::dot(glm::normalize(r.Moved), along), 1.0, 1e-6) << dt;
    EXPECT_EQ(m.TranslationSpeed, glm::vec3(0.0f));
  }
}

// The title text: Mass 0, 20 u/s under a linear damping of 0.8 glides 25·(1 − e^(−0.8 t)), never
// quite 25; its pitch speed of −20°/s under 0.2 turns it by −100·(1 − e^(−0.2 t)), from 90 to −10.
TEST(InertiaMotion, MasslessTitleGlidesExponentially) {
  TInertiaMotion m = Stored("stx_Name");
  ASSERT_EQ(m.Mass, 0.0);
  double travelled = 0.0, pitch = 90.0, t = 0.0;
  for (double mark : {1.0, 5.0, 10.0, 40.0}) {
    const TRun r = Drive(m, mark - t);
    travelled += r.Moved.z;
    pitch += r.Pitch;
    t = mark;
    EXPECT_EQ(r.Moved.x, 0.0f);
    EXPECT_NEAR(travelled, 25.0 * (1.0 - std::exp(-0.8 * t)), 0.05) << t;
    EXPECT_NEAR(pitch, 90.0 - 100.0 * (1.0 - std::exp(-0.2 * t)), 0.2) << t;
    if (t == 10.0) {
      EXPECT_LT(travelled, 25.0);
      EXPECT_GT(travelled, 24.9);
    }
  }
  EXPECT_NEAR(pitch, -10.0, 0.2);
  EXPECT_LT(m.PitchSpeed, 0.0);  // slowed, never reversed
}

TEST(InertiaMotion, StoredTurnersSpinSteadilyWithDampingOff) {
  struct TCase {
    const char* Name;
    double TurnPerSecond;
  };
  for (const TCase& c : {TCase{"dmc_Sound", 150.0}, TCase{"ffm_Selector", 100.0}}) {
    TInertiaMotion m = Stored(c.Name);
    EXPECT_FALSE(m.DampingEnabled);
    const TRun r = Drive(m, 10.0);
    EXPECT_NEAR(r.Turn, 10.0 * c.TurnPerSecond, 1e-6) << c.Name;
    EXPECT_EQ(m.TurnSpeed, c.TurnPerSecond) << c.Name;
    EXPECT_EQ(r.Moved, glm::vec3(0.0f)) << c.Name;
  }
  EXPECT_EQ(StoredInertia("dmc_Sound")->RotationDamping.Constant, 1.0);
  EXPECT_EQ(StoredInertia("dmc_Frogs"), nullptr);
  EXPECT_EQ(StoredInertias().size(), 4u);
}

TEST(InertiaMotion, DampedAngularSpeedsKeepTheirSignAndStopAtZero) {
  TInertiaMotion m;
  m.TurnSpeed = -5.0;
  m.RollSpeed = 5.0;
  m.PitchSpeed = -0.5;
  m.RotationDamping.Constant = 10.0;
  // −5 stops after 0.5 s having turned −1.25°; −0.5 after 0.05 s, −0.0125°.
  const TRun r = Drive(m, 2.0);
  EXPECT_NEAR(r.Turn, -1.25, 0.03);
  EXPECT_NEAR(r.Roll, 1.25, 0.03);
  EXPECT_NEAR(r.Pitch, -0.0125, 0.003);
  EXPECT_EQ(m.TurnSpeed, 0.0);
  EXPECT_EQ(m.RollSpeed, 0.0);
  EXPECT_EQ(m.PitchSpeed, 0.0);
}

TEST(InertiaMotion, ALongStalledStepStaysBoundedAndStable) {
  TInertiaMotion drift = Stored("stx_GameOver");
  const TInertiaDelta d = AdvanceInertia(drift, 600.0);
  EXPECT_NEAR(glm::length(d.Translation), 13.0 / 1.4, 0.03);

  TInertiaMotion glide;  // quadratic damping never quite stops: the sub-step count is capped
  glide.TranslationSpeed = {0.0f, 0.0f, 1.0f};
  glide.TurnSpeed = 10.0;
  glide.TranslationDamping.Quadratic = 1.0;
  const TInertiaDelta g = AdvanceInertia(glide, 1e9);
  EXPECT_TRUE(std::isfinite(g.Translation.z));
  EXPECT_GE(glide.TranslationSpeed.z, 0.0f);
  EXPECT_NEAR(g.Turn, 1e10, 1e4);
}
