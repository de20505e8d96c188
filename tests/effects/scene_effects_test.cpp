// The behaviours and effects on real scene objects: inertia through the angle setters, the
// splash manager stepped by the cadencer around its reference, the explosion bound to drawings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/cadencer.h"
#include "engine/effects/explosion_fx.h"
#include "engine/effects/fire_fx.h"
#include "engine/effects/inertia.h"
#include "engine/effects/inertia_settings.h"
#include "engine/scene.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps, const char* what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

void Steps(TGLScene& scene, double seconds) {
  for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) scene.Progress(kFrame);
}

glm::vec3 Degrees(float turn) {
  const float a = glm::radians(turn);
  return {std::sin(a), 0.0f, std::cos(a)};
}

}  // namespace

TEST(SceneInertia, NewInertiaIsMadeOnceAndStartsAtRest) {
  TGLDummyCube o;
  TGLBInertia& inertia = GetOrCreateInertia(o);
  EXPECT_EQ(&GetOrCreateInertia(o), &inertia);
  EXPECT_EQ(o.Behaviours.size(), 1u);
  EXPECT_EQ(inertia.Mass, 1.0);
  EXPECT_EQ(inertia.TranslationSpeed, glm::vec3(0.0f));
  EXPECT_TRUE(inertia.DampingEnabled);
  EXPECT_TRUE(inertia.TranslationDamping.IsNone());
  EXPECT_TRUE(inertia.RotationDamping.IsNone());
  inertia.DoProgress(1.0);
  EXPECT_EQ(o.Position(), glm::vec3(0.0f));
  EXPECT_EQ(o.Direction(), glm::vec3(0, 0, 1));
}

// The sound carrier is stored turned by 50 degrees; its inertia turns it on at 150 per second
// through the turn setter, so its axes turn by the differences.
TEST(SceneInertia, StoredTurnGoesThroughTheAngleRule) {
  TGLScene scene;
  auto& sound = scene.Objects().AddNewChild<TGLDummyCube>("dmc_Sound");
  sound.SetDirection(Degrees(50.0f));
  sound.DeclareTurnAngle(50.0f);
  auto& plain = scene.Objects().AddNewChild<TGLDummyCube>("dmc_Main");
  ApplyStoredInertias(scene.Objects());
  ASSERT_NE(sound.GetBehaviour<TGLBInertia>(), nullptr);
  EXPECT_EQ(plain.GetBehaviour<TGLBInertia>(), nullptr);

  Steps(scene, 1.0);
  EXPECT_NEAR(sound.TurnAngle(), 200.0f, 1e-3f);
  ExpectNear(sound.Direction(), Degrees(200.0f), 1e-4f, "turned 150 degrees more");
  ExpectNear(sound.Up(), {0, 1, 0}, 1e-6f, "turning keeps Up");
  EXPECT_EQ(sound.Position(), glm::vec3(0.0f));
}

// Days of spinning at the selector's 100 degrees per second, stepped by the cadencer: every step
// still turns the object by the same angle (a stored angle growing for ever would round the
// step away), and the stored angle stays within a turn.
TEST(SceneInertia, SpinningForDaysTurnsByTheSameStepEveryFrame) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  TGLScene scene;
  auto& spinner = scene.Objects().AddNewChild<TGLDummyCube>("spinner");
  GetOrCreateInertia(spinner).TurnSpeed = 100.0;
  TGLCadencer cadencer;
  cadencer.SetEnabled(false);  // only the steps made here
  scene.AttachCadencer(cadencer);
  constexpr double kStep = 1.0 / 7.0;  // steps longer than frames reach days sooner
  const float expectedStep = glm::radians(static_cast<float>(100.0 * kStep));
  float worst = 0.0f;
  for (int i = 0; i < 3 * 24 * 3600 * 7; ++i) {  // three days
    const glm::vec3 before = spinner.Direction();
    cadencer.Advance(kStep);
    const float turned = std::acos(std::clamp(glm::dot(before, spinner.Direction()), -1.0f, 1.0f));
    worst = std::max(worst, std::abs(turned - expectedStep));
    ASSERT_LE(std::abs(spinner.TurnAngle()), 360.0f) << "the stored angle grows without bound, step " << i;
  }
  // acos resolves such a step to about 1e-6 radians; a step rounded by a stored angle that grows
  // for ever is off by up to half a float step of that angle (0.03 degrees after a day).
  EXPECT_LT(worst, 1e-4f) << "a step turned by a different angle";
  EXPECT_NEAR(spinner.Up().y, 1.0f, 1e-6f);
}

// The title text glides in from z = −25 and pitches from 90 toward −10.
TEST(SceneInertia, TitleGlidesAndPitchesIntoView) {
  TGLScene scene;
  auto& cam = scene.Objects().AddNewChild<TGLDummyCube>("dmc_Cam");
  auto& title = cam.AddNewChild<TGLDummyCube>("stx_Name");
  title.SetPosition({-4, 4, -25});
  title.SetDirection({0, 1, 0});
  title.SetUp({0, 0, -1});
  title.DeclarePitchAngle(90.0f);
  auto& over = cam.AddNewChild<TGLDummyCube>("stx_GameOver");
  over.SetPosition({-3.5f, 6, 8});
  ApplyStoredInertias(scene.Objects());

  Steps(scene, 30.0);
  EXPECT_GT(title.Position().z, -0.1f);
  EXPECT_LT(title.Position().z, 0.0f);
  EXPECT_NEAR(title.PitchAngle(), 90.0f - 100.0f * (1.0f - std::exp(-6.0f)), 0.2f);
  const float a = glm::radians(title.PitchAngle() - 90.0f);  // pitched from Direction (0,1,0), Up (0,0,−1)
  ExpectNear(title.Direction(), glm::vec3(0, std::cos(a), -std::sin(a)), 1e-3f, "title faces the camera");
  // The game-over text drifts 9.3 units along (0, −2, −3) and stops.
  const glm::vec3 along = glm::normalize(glm::vec3(0, -2, -3));
  ExpectNear(over.Position(), glm::vec3(-3.5f, 6, 8) + along * (13.0f / 1.4f), 0.03f, "drift");
}

// A splash as the step handler makes one: place the anchor, enable and reinitialise the
// manager, run a nested step, disable it again.
TEST(SceneFire, SplashStepEmitsAllAroundTheAnchorAtOnce) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  TGLScene scene;
  auto& pond = scene.Objects().AddNewChild<TGLDummyCube>("dmc_Main");
  pond.SetPosition({-1, 0, 0});
  auto& anchor = pond.AddNewChild<TGLDummyCube>("dmc_Effect");
  TGLFireFXManager splash(SplashFireSettings());
  splash.Reference = &anchor;
  auto& fx = anchor.GetOrCreateEffect<TGLBFireFX>();
  fx.Manager = &splash;

  TGLCadencer cadencer;
  cadencer.SetEnabled(false);
  scene.AttachCadencer(cadencer);
  splash.AttachCadencer(cadencer);
  int handlerRuns = 0;
  std::size_t seenInHandler = 0;
  cadencer.OnProgress = [&](double, double) {
    if (++handlerRuns != 1) return;
    seenInHandler = splash.ParticleCount();
    anchor.SetPosition({2.0f, -2.5f, 1.0f});
    splash.Settings.Disabled = false;
    splash.Reinitialize();
    cadencer.Progress();  // the nested step emits
    splash.Settings.Disabled = true;
  };
  cadencer.SetEnabled(true);
  cadencer.Progress();

  EXPECT_EQ(seenInHandler, 0u);  // disabled at start: the manager made nothing before
  EXPECT_EQ(handlerRuns, 2);
  ASSERT_EQ(splash.ParticleCount(), 96u);
  const glm::vec3 centre = anchor.AbsolutePosition();
  ExpectNear(centre, {1.0f, -2.5f, 1.0f}, 1e-6f, "anchor in world");
  const TGLParticles* drawn = fx.Particles();
  ASSERT_NE(drawn, nullptr);
  ASSERT_EQ(drawn->Positions.size(), 96u);
  ASSERT_EQ(drawn->Colors.size(), 96u);
  EXPECT_FLOAT_EQ(drawn->Size, 0.1f);
  EXPECT_TRUE(drawn->NoZWrite);
  for (const auto& p : drawn->Positions) EXPECT_LE(glm::distance(p, centre), 0.4f + 1e-4f);

  // Later steps add none and keep them moving.
  cadencer.Progress();
  EXPECT_EQ(splash.ParticleCount(), 96u);
}

// Within one cadencer step the manager runs after the behaviours and before the step handler.
TEST(SceneFire, ManagerStepsBetweenBehavioursAndTheHandler) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  TGLScene scene;
  auto& anchor = scene.Objects().AddNewChild<TGLDummyCube>("dmc_Effect");
  GetOrCreateInertia(anchor).TranslationSpeed = {0.0f, 0.0f, 1e4f};
  TFireFXSettings settings = SplashFireSettings();
  settings.Disabled = false;
  TGLFireFXManager fire(settings);
  fire.Reference = &anchor;

  TGLCadencer cadencer;
  cadencer.SetEnabled(false);
  scene.AttachCadencer(cadencer);
  fire.AttachCadencer(cadencer);
  std::size_t seenInHandler = 0;
  cadencer.OnProgress = [&](double, double) { seenInHandler = fire.ParticleCount(); };
  double now = 0.0;
  cadencer.SetClock([&] { return now; });
  cadencer.SetEnabled(true);
  now += 0.005;
  cadencer.Progress();

  EXPECT_EQ(seenInHandler, 96u);
  const glm::vec3 moved = anchor.Position();
  ASSERT_GT(moved.z, 1.0f);  // the step lasted 5 ms at 10 000 units per second
  for (const auto& p : fire.Particles()) EXPECT_LE(glm::distance(p.Position, moved), 0.4f + 1e-3f);
}

namespace {

TMeshObjectList Ring() {
  TMeshObjectList list;
  auto& m = list.Add();
  m.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  m.Indices = {0, 1, 2, 2, 1, 3};
  return list;
}

}  // namespace

TEST(SceneExplosion, MeshEmptiesAtTheNextDrawingAndStaysEmptyUntilRestored) {
  TGLScene scene;
  auto& selector = scene.Objects().AddNewChild<TGLFreeForm>("ffm_Selector");
  selector.MeshObjects = Ring();
  const TMeshObjectList backup = selector.MeshObjects;  // the start-up copy
  auto& fx = selector.GetOrCreateEffect<TGLBExplosionFX>();
  fx.Speed = -3.0f;
  fx.MaxSteps = 0;
  fx.Seed(11);

  fx.Enabled = true;
  Steps(scene, 1.0);  // cadencer time alone does nothing
  EXPECT_EQ(selector.MeshObjects, backup);
  EXPECT_EQ(fx.ExtraGeometry(), nullptr);

  const unsigned version = selector.StructureVersion();
  fx.BeforeRender();  // the first drawing
  EXPECT_TRUE(selector.MeshObjects.Empty());
  EXPECT_GT(selector.StructureVersion(), version);
  ASSERT_NE(fx.ExtraGeometry(), nullptr);
  const auto* flying = dynamic_cast<const TGLFreeForm*>(fx.ExtraGeometry());
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->MeshObjects.TriangleCount(), 2u);

  const glm::vec3 before = flying->MeshObjects.Items[0].Vertices[0];
  const unsigned fragmentsVersion = flying->StructureVersion();
  Steps(scene, 1.0);
  EXPECT_EQ(flying->MeshObjects.Items[0].Vertices[0], before);
  fx.BeforeRender();
  EXPECT_NE(flying->MeshObjects.Items[0].Vertices[0], before);
  EXPECT_GT(flying->StructureVersion(), fragmentsVersion);  // redrawn from the moved triangles

  fx.Reset();
  EXPECT_FALSE(fx.Enabled);
  EXPECT_EQ(fx.ExtraGeometry(), nullptr);
  EXPECT_EQ(fx.StepCount(), 0);
  fx.BeforeRender();
  EXPECT_TRUE(selector.MeshObjects.Empty());

  selector.MeshObjects.Assign(backup);
  selector.StructureChanged();
  EXPECT_EQ(selector.MeshObjects, backup);
}
