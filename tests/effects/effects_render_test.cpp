// The effects as the window viewer draws them: splash droplets show as additive points around
// their anchor, and the explosion moves on real drawings only, never on picks or cadencer time.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>

#include "engine/camera.h"
#include "engine/object_id_image.h"
#include "engine/effects/explosion_fx.h"
#include "engine/effects/fire_fx.h"
#include "engine/scene.h"
#include "engine/scene_viewer.h"
#include "engine/triangle_pick.h"

using namespace engine;

namespace {

TMeshObjectList Square() {
  TMeshObjectList list;
  auto& m = list.Add();
  m.Vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  m.Normals.assign(4, {0, 0, 1});
  m.Indices = {0, 1, 2, 0, 2, 3};
  return list;
}

class EffectsView : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = scene.Objects();
    auto& target = root.AddNewChild<TGLDummyCube>("target");
    camera = &root.AddNewChild<TGLCamera>("camera");
    camera->SetPosition({0, 0, 6});
    camera->TargetObject = &target;
    anchor = &root.AddNewChild<TGLDummyCube>("dmc_Effect");
    anchor->SetPosition({0, -1, 0});
    splash.Reference = anchor;
    anchor->GetOrCreateEffect<TGLBFireFX>().Manager = &splash;
    selector = &root.AddNewChild<TGLFreeForm>("ffm_Selector");
    selector->MeshObjects = Square();
    selector->StructureChanged();
    selector->SetPosition({0, 3, 0});  // above the splash, out of its way
    explosion = &selector->GetOrCreateEffect<TGLBExplosionFX>();
    explosion->Speed = -3.0f;

    viewer = std::make_unique<TGLSceneViewer>();
    viewer->Scene = &scene;
    viewer->Camera = camera;
    viewer->SetBackgroundColor(Qt::black);
    viewer->resize(240, 240);
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get(), 30000));
  }

  // Pixels brighter than the black background.
  int LitPixels() {
    const QImage shot = viewer->GrabFrame();
    int lit = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (qGray(shot.pixel(x, y)) > 20) ++lit;
    return lit;
  }

  TGLScene scene;
  TGLCamera* camera = nullptr;
  TGLDummyCube* anchor = nullptr;
  TGLFreeForm* selector = nullptr;
  TGLBExplosionFX* explosion = nullptr;
  TGLFireFXManager splash{SplashFireSettings()};
  std::unique_ptr<TGLSceneViewer> viewer;
};

}  // namespace

TEST_F(EffectsView, SplashDropletsAreDrawnAndVanishWhenReinitialised) {
  selector->Visible = false;
  EXPECT_EQ(LitPixels(), 0);
  splash.Settings.Disabled = false;
  splash.DoProgress(0.0);
  splash.Settings.Disabled = true;
  for (int i = 0; i < 20; ++i) splash.DoProgress(1.0 / 60.0);  // up into the air
  const int lit = LitPixels();
  EXPECT_GT(lit, 40);  // dozens of droplets of a few pixels each
  splash.Reinitialize();
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(EffectsView, ExplosionAdvancesPerDrawingOnly) {
  explosion->Enabled = true;
  scene.Progress(0.5);
  EXPECT_FALSE(explosion->BrokenUp());
  LitPixels();  // one drawing
  EXPECT_TRUE(selector->MeshObjects.Empty());
  const int afterFirst = explosion->StepCount();
  EXPECT_GE(afterFirst, 1);
  TGLTrianglePicker().Pick(*viewer, 120, 120);  // neither a press nor a drawing of ids is a drawing
  ObjectIdImage(*viewer);
  scene.Progress(1.0);
  EXPECT_EQ(explosion->StepCount(), afterFirst);
  LitPixels();
  LitPixels();
  EXPECT_EQ(explosion->StepCount(), afterFirst + 2);
}

// The fragments are drawn with the selector's material in place of its emptied mesh, fly off
// out of sight, and after a reset only the restored mesh shows again.
TEST_F(EffectsView, FragmentsAreDrawnUntilResetAndTheRestoredMeshReturns) {
  auto image = std::make_shared<TGLImage>();
  image->Width = image->Height = 2;
  for (int i = 0; i < 4; ++i) image->Rgba.insert(image->Rgba.end(), {255, 255, 255, 255});
  selector->Material.Texture.Image = image;
  selector->Material.Texture.Disabled = false;
  selector->SetPosition({0, 0, 0});
  const TMeshObjectList backup = selector->MeshObjects;
  const int whole = LitPixels();
  ASSERT_GT(whole, 500);

  explosion->Enabled = true;
  const int firstDrawing = LitPixels();  // broken up, moved 3 units away, still in view
  EXPECT_TRUE(selector->MeshObjects.Empty());
  EXPECT_GT(firstDrawing, 50);
  EXPECT_LT(firstDrawing, whole);
  for (int i = 0; i < 40; ++i) LitPixels();
  EXPECT_EQ(LitPixels(), 0);  // far beyond the depth of view

  explosion->Reset();
  EXPECT_EQ(LitPixels(), 0);
  selector->MeshObjects.Assign(backup);
  selector->StructureChanged();
  EXPECT_EQ(LitPixels(), whole);
}
