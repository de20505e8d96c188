// Drawing under Mesa's software renderer, and what a press finds there as the game finds it (the
// shown triangles): proxies draw their master's mesh with their own transforms, hidden objects
// are neither drawn nor picked, additive blending adds.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera.h"
#include "engine/height_field.h"
#include "engine/scene.h"
#include "engine/scene_viewer.h"
#include "engine/multisampling.h"
#include "engine/shader_programs.h"
#include "engine/sky_dome.h"
#include "engine/text_objects.h"
#include "engine/triangle_pick.h"
#include "tests/support/square_mesh.h"

using namespace engine;

namespace {

std::shared_ptr<TGLImage> SolidImage(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto img = std::make_shared<TGLImage>();
  img->Width = img->Height = 2;
  for (int i = 0; i < 4; ++i) img->Rgba.insert(img->Rgba.end(), {r, g, b, 255});
  return img;
}

// An image whose top half is red and bottom half green: shows which way up it is drawn.
std::shared_ptr<TGLImage> RedOverGreenImage() {
  auto img = std::make_shared<TGLImage>();
  img->Width = img->Height = 8;
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      img->Rgba.insert(img->Rgba.end(), {std::uint8_t(row < 4 ? 255 : 0), std::uint8_t(row < 4 ? 0 : 255), 0, 255});
  return img;
}

class RenderPick : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = scene.Objects();
    target = &root.AddNewChild<TGLDummyCube>("target");
    camera = &root.AddNewChild<TGLCamera>("camera");
    camera->SetPosition({0, 0, 10});
    camera->TargetObject = target;
    camera->DepthOfView = 100;
    master = &root.AddNewChild<TGLFreeForm>("master");
    master->MeshObjects = SquareMesh();
    master->StructureChanged();
    master->Visible = false;  // a proxy's master may stay hidden
    master->Material.Texture.Image = SolidImage(0, 255, 0);
    master->Material.Texture.Disabled = false;
    board = &root.AddNewChild<TGLDummyCube>("board");
    board->SetPitchAngle(20);  // proxies take their parent's frame
    left = &board->AddNewChild<TGLProxyObject>("left");
    left->MasterObject = master;
    left->SetPosition({-3, 0, 0});
    left->Tag = 7;
    right = &board->AddNewChild<TGLProxyObject>("right");
    right->MasterObject = master;
    right->SetPosition({3, 0, 0});
    right->Tag = 9;
    viewer = std::make_unique<TGLSceneViewer>();
    viewer->Scene = &scene;
    viewer->Camera = camera;
    viewer->resize(300, 200);
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get(), 30000));
  }

  QPoint ScreenOf(const TGLBaseSceneObject& o) const {
    const glm::vec4 clip = camera->ProjectionMatrix(viewer->width(), viewer->height()) * camera->ViewMatrix() *
                           glm::vec4(o.AbsolutePosition(), 1.0f);
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * viewer->width();
    const float y = (0.5f - clip.y / clip.w * 0.5f) * viewer->height();
    return QPoint(static_cast<int>(x), static_cast<int>(y));
  }

  QColor PixelAt(QPoint p) { return viewer->GrabFrame().pixelColor(p); }
  TGLBaseSceneObject* Picked(TGLSceneView& view, int x, int y) { return picker.Pick(view, x, y); }
  QPoint ScreenOf(const glm::vec3& world) const {
    const glm::vec4 clip =
        camera->ProjectionMatrix(viewer->width(), viewer->height()) * camera->ViewMatrix() * glm::vec4(world, 1.0f);
    return QPoint(int((clip.x / clip.w * 0.5f + 0.5f) * viewer->width()),
                  int((0.5f - clip.y / clip.w * 0.5f) * viewer->height()));
  }
  TGLFreeForm& AdditiveSquare(const char* name, glm::vec3 at, float scale, std::uint8_t r, std::uint8_t g) {
    auto& square = scene.Objects().AddNewChild<TGLFreeForm>(name);
    square.MeshObjects = SquareMesh();
    square.StructureChanged();
    square.Material.Texture.Image = SolidImage(r, g, 0);
    square.Material.Texture.Disabled = false;
    square.Material.BlendingMode = TBlendingMode::bmAdditive;
    square.SetPosition(at);
    square.SetScale(glm::vec3(scale));
    return square;
  }

  TGLScene scene;
  TGLDummyCube* target = nullptr;
  TGLCamera* camera = nullptr;
  TGLFreeForm* master = nullptr;
  TGLDummyCube* board = nullptr;
  TGLProxyObject* left = nullptr;
  TGLProxyObject* right = nullptr;
  std::unique_ptr<TGLSceneViewer> viewer;
  TGLTrianglePicker picker;
};

}  // namespace

TEST_F(RenderPick, ProxiesDrawTheirMasterWhereTheyStand) {
  EXPECT_EQ(PixelAt(ScreenOf(*left)), QColor(0, 255, 0));
  EXPECT_EQ(PixelAt(ScreenOf(*right)), QColor(0, 255, 0));
  EXPECT_EQ(PixelAt(QPoint(150, 5)), QColor(0, 0, 255)) << "background";
  // Both proxies share one instanced draw call.
  EXPECT_EQ(viewer->LastDrawCalls(), 1);
}

TEST_F(RenderPick, PickReturnsTheObjectDrawnUnderThePoint) {
  TGLBaseSceneObject* hit = Picked(*viewer, ScreenOf(*left).x(), ScreenOf(*left).y());
  ASSERT_EQ(hit, left);
  EXPECT_EQ(hit->Tag, 7);
  EXPECT_EQ(Picked(*viewer, ScreenOf(*right).x(), ScreenOf(*right).y()), right);
  EXPECT_EQ(Picked(*viewer, 150, 5), nullptr);
  // Moving a proxy moves what is picked there.
  const QPoint before = ScreenOf(*left);
  left->SetPosition({-3, 3, 0});
  EXPECT_EQ(Picked(*viewer, before.x(), before.y()), nullptr);
  EXPECT_EQ(Picked(*viewer, ScreenOf(*left).x(), ScreenOf(*left).y()), left);
}

TEST_F(RenderPick, HiddenObjectsAreNeitherDrawnNorPicked) {
  const QPoint at = ScreenOf(*right);
  right->Visible = false;
  viewer->update();
  EXPECT_EQ(PixelAt(at), QColor(0, 0, 255));
  EXPECT_EQ(Picked(*viewer, at.x(), at.y()), nullptr);
  board->Visible = false;  // hides the whole subtree
  EXPECT_EQ(Picked(*viewer, ScreenOf(*left).x(), ScreenOf(*left).y()), nullptr);
}

TEST_F(RenderPick, NearestOfOverlappingObjectsIsPicked) {
  auto& front = board->AddNewChild<TGLProxyObject>("front");
  front.MasterObject = master;
  front.SetPosition({-3, 0, 1});
  front.SetScale(glm::vec3(0.5f));
  const QPoint at = ScreenOf(*left);
  EXPECT_EQ(Picked(*viewer, at.x(), at.y()), &front);
}

// A press meets a height field where the frame drew it, also when the source of its heights has
// moved on since without its shape being rebuilt (the water's heights follow the clock).
TEST_F(RenderPick, APressMeetsTheHeightsTheFrameDrew) {
  left->Visible = right->Visible = false;
  auto& field = scene.Objects().AddNewChild<TGLHeightField>("field");
  field.XSamplingScale = {-2, 2, 1};
  field.YSamplingScale = {-2, 2, 1};
  float height = 0.0f;
  field.OnGetHeight = [&](float, float, float& z, glm::vec4&, glm::vec2&) { z = height; };
  EXPECT_NE(PixelAt(QPoint(150, 100)), QColor(0, 0, 255)) << "drawn in the middle of the view";
  height = 20.0f;  // behind the camera, had the field been rebuilt
  EXPECT_EQ(Picked(*viewer, 150, 100), &field);
  field.StructureChanged();
  EXPECT_EQ(PixelAt(QPoint(150, 100)), QColor(0, 0, 255));
  EXPECT_EQ(Picked(*viewer, 150, 100), nullptr);
}

TEST_F(RenderPick, AdditiveMaterialAddsToWhatIsBehind) {
  master->Material.Texture.Image = SolidImage(200, 0, 0);
  master->Material.BlendingMode = TBlendingMode::bmAdditive;
  EXPECT_EQ(PixelAt(ScreenOf(*left)), QColor(200, 0, 255));
  // Opaque again: the texel replaces the background.
  master->Material.BlendingMode = TBlendingMode::bmOpaque;
  EXPECT_EQ(PixelAt(ScreenOf(*left)), QColor(200, 0, 0));
}

// A near additive object writes depth as its material leaves it; drawn first, it would hide the
// farther one behind it. Both must add up, whichever comes first in the scene.
TEST_F(RenderPick, BlendedObjectsAddUpWhateverTheirOrderInTheScene) {
  auto& nearSquare = AdditiveSquare("near", {0, 0, 2}, 0.5f, 0, 100);
  auto& farSquare = AdditiveSquare("far", {0, 0, -2}, 1.5f, 200, 0);
  const QPoint both = ScreenOf(glm::vec3(0, 0, 2));
  EXPECT_EQ(PixelAt(both), QColor(200, 100, 255)) << "the near square hid the far one";
  farSquare.MoveTo(scene.Objects());  // now the last child
  EXPECT_EQ(PixelAt(both), QColor(200, 100, 255));
  nearSquare.MoveTo(scene.Objects());
  EXPECT_EQ(PixelAt(both), QColor(200, 100, 255));
  EXPECT_EQ(PixelAt(ScreenOf(glm::vec3(1.2f, 0, -2))), QColor(200, 0, 255)) << "only the far square there";
}

// Textures hold the image's top row first; a sprite shows it top up, as the HUD sprite does.
TEST_F(RenderPick, SpritesShowTheirImageTopUp) {
  auto& sprite = scene.Objects().AddNewChild<TGLSprite>("sprite");
  sprite.Width = sprite.Height = 4;
  sprite.SetPosition({0, 0, 1});
  sprite.Material.Texture.Image = RedOverGreenImage();
  sprite.Material.Texture.Disabled = false;
  const QPoint upper = ScreenOf(glm::vec3(0, 1, 1)), lower = ScreenOf(glm::vec3(0, -1, 1));
  ASSERT_LT(upper.y(), lower.y());
  EXPECT_EQ(PixelAt(upper), QColor(255, 0, 0)) << "the image's top half is not at the top";
  EXPECT_EQ(PixelAt(lower), QColor(0, 255, 0));
  sprite.MirrorV = true;
  EXPECT_EQ(PixelAt(upper), QColor(0, 255, 0)) << "mirrored in v, the picture turns over";
  EXPECT_EQ(PixelAt(lower), QColor(255, 0, 0));
}

TEST_F(RenderPick, FogFadesDistantObjectsToBlack) {
  viewer->Buffer.FogEnabled = true;
  viewer->Buffer.FogStart = 2;
  viewer->Buffer.FogEnd = 30;
  const QColor near = PixelAt(ScreenOf(*left));
  camera->SetPosition({0, 0, 25});
  const QColor far = PixelAt(ScreenOf(*left));
  EXPECT_LT(far.green(), near.green());
  EXPECT_GT(far.green(), 0);
  EXPECT_EQ(far.red(), 0);
  camera->SetPosition({0, 0, 40});
  EXPECT_EQ(PixelAt(ScreenOf(*left)), QColor(0, 0, 0)) << "beyond fog end";
}

TEST_F(RenderPick, SpritesAndTextsArePickedTheSkyIsNot) {
  auto& sky = scene.Objects().AddNewChild<TGLSkyDome>("sky");
  sky.Bands.push_back({0, 90, {1, 0, 0, 1}, {1, 0, 0, 1}, 8, 2});
  sky.Bands.push_back({-90, 0, {1, 0, 0, 1}, {1, 0, 0, 1}, 8, 2});
  auto& sun = sky.AddNewChild<TGLSprite>("sun");
  sun.SetPosition({0, 0, -50});  // straight ahead of the camera, in the sky's frame
  sun.Width = sun.Height = 10;
  sun.Tag = 3;
  auto& text = board->AddNewChild<TGLSpaceText>("text");
  text.SetText("II");
  text.SetPosition({-0.3f, 2, 0});
  text.Extrusion = 0.2f;
  EXPECT_EQ(PixelAt(QPoint(150, 5)), QColor(255, 0, 0)) << "the sky fills the background";
  EXPECT_EQ(Picked(*viewer, 150, 5), nullptr);
  const QPoint sunAt = ScreenOf(sun);
  EXPECT_EQ(Picked(*viewer, sunAt.x(), sunAt.y()), &sun);
  // The first stroke of the text's "I" lies a little right of its origin.
  const glm::vec3 stroke = glm::vec3(text.AbsoluteMatrix() * glm::vec4(0.12f, 0.35f, 0, 1));
  const glm::vec4 clip = camera->ProjectionMatrix(viewer->width(), viewer->height()) * camera->ViewMatrix() *
                         glm::vec4(stroke, 1.0f);
  const int x = int((clip.x / clip.w * 0.5f + 0.5f) * viewer->width());
  const int y = int((0.5f - clip.y / clip.w * 0.5f) * viewer->height());
  EXPECT_EQ(Picked(*viewer, x, y), &text);
}

// Uniform values are loaded only when they change: a material whose colour changes between
// frames, and two materials taking turns in one frame under the same variant, each show their own.
TEST_F(RenderPick, EachDrawShowsItsOwnMaterialAlsoWhenValuesReturn) {
  left->Visible = right->Visible = false;
  auto plain = [this](const char* name, glm::vec3 at, glm::vec4 colour) -> TGLFreeForm& {
    auto& square = scene.Objects().AddNewChild<TGLFreeForm>(name);
    square.MeshObjects = SquareMesh();
    square.StructureChanged();
    square.Material.Diffuse = colour;
    square.Material.Ambient = glm::vec4(0.0f);
    square.Material.Emission = glm::vec4(0.0f);
    square.SetPosition(at);
    return square;
  };
  auto& red = plain("red", {-3, 0, 0}, {1, 0, 0, 1});
  auto& green = plain("green", {0, 0, 0}, {0, 1, 0, 1});
  auto& red2 = plain("red again", {3, 0, 0}, {1, 0, 0, 1});
  viewer->update();
  const QImage first = viewer->GrabFrame();
  EXPECT_EQ(first.pixelColor(ScreenOf(red)), QColor(255, 0, 0));
  EXPECT_EQ(first.pixelColor(ScreenOf(green)), QColor(0, 255, 0));
  EXPECT_EQ(first.pixelColor(ScreenOf(red2)), QColor(255, 0, 0));
  green.Material.Diffuse = {0, 0, 1, 1};
  const QImage second = viewer->GrabFrame();
  EXPECT_EQ(second.pixelColor(ScreenOf(green)), QColor(0, 0, 255));
  EXPECT_EQ(second.pixelColor(ScreenOf(red2)), QColor(255, 0, 0));
}

// A view given 4 samples per pixel (the setting forcing smooth edges) draws the same objects,
// with blended colours along their edges, and picks as a single-sampled one does.
TEST_F(RenderPick, AMultisampledViewDrawsSmoothEdgesAndPicks) {
  TGLSceneViewer smooth;
  SetMultisampleCount(smooth, 4);
  smooth.Scene = &scene;
  smooth.Camera = camera;
  smooth.resize(viewer->size());
  smooth.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&smooth, 30000));
  const QImage picture = smooth.GrabFrame();
  EXPECT_EQ(picture.pixelColor(ScreenOf(*left)), QColor(0, 255, 0));
  // Pixels that are neither the squares' green nor the background's blue: only along edges.
  const auto blended = [](const QImage& image) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        count += c != QColor(0, 255, 0) && c != QColor(0, 0, 255);
      }
    return count;
  };
  EXPECT_GT(blended(picture), 0);
  EXPECT_EQ(Picked(smooth, ScreenOf(*right).x(), ScreenOf(*right).y()), right);
  EXPECT_EQ(blended(viewer->GrabFrame()), 0) << "the single-sampled view has hard edges";
}

// Objects made, drawn and destroyed again, one after another, leave the GPU cache's size flat:
// the mesh of an object that has gone is freed at the next frame.
TEST_F(RenderPick, MeshesOfObjectsThatHaveGoneAreFreed) {
  viewer->GrabFrame();
  const std::size_t settled = viewer->Resources()->MeshCount();
  for (int i = 0; i < 20; ++i) {
    TGLDummyCube bin;
    TGLFreeForm& square = AdditiveSquare("passing", {0, 0, 1}, 0.5f, 255, 0);
    viewer->GrabFrame();
    ASSERT_EQ(viewer->Resources()->MeshCount(), settled + 1) << "round " << i;
    square.MoveTo(bin);  // destroyed with the bin
  }
  viewer->GrabFrame();
  EXPECT_EQ(viewer->Resources()->MeshCount(), settled);
}
