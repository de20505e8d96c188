// HUD texts and sprites in window pixels, and the height field's rebuild rule.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>

#include "engine/bitmap_font.h"
#include "engine/camera.h"
#include "engine/full_screen_viewer.h"
#include "engine/height_field.h"
#include "engine/scene.h"
#include "engine/scene_viewer.h"
#include "engine/text_objects.h"

using namespace engine;

namespace {

class ViewObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = scene.Objects();
    camera = &root.AddNewChild<TGLCamera>("camera");
    camera->SetPosition({0, 0, 10});
    camera->SetDirection({0, 0, -1});
    viewer.Scene = &scene;
    viewer.Camera = camera;
    viewer.SetBackgroundColor(Qt::black);
    viewer.resize(200, 150);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer, 30000));
  }

  // A white heads-up text in the test's font, its top-left corner at (x, y).
  TGLHUDText& AddWhiteText(const char* words, float x, float y) {
    auto& text = scene.Objects().AddNewChild<TGLHUDText>("text");
    text.BitmapFont = &font;
    text.Text = words;
    text.SetPosition({x, y, 0});
    text.ModulateColor = {1, 1, 1, 1};
    return text;
  }

  // The brightest pixel inside a rectangle.
  QColor Brightest(const QImage& img, QRect r) {
    QColor best(0, 0, 0);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = img.pixelColor(x, y);
        if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue()) best = c;
      }
    return best;
  }

  TGLScene scene;
  TGLCamera* camera = nullptr;
  TGLSceneViewer viewer;
  TGLBitmapFont font{"Courier New", true, 19, {{32, 125}, {U'ő', U'ő'}}};
  TGLBitmapFont otherFont{"Courier New", false, 19, {{32, 125}, {U'ő', U'ő'}}};
};

}  // namespace

TEST_F(ViewObjects, FontHasGlyphsOnlyForItsRanges) {
  EXPECT_NE(font.Glyph(U'A'), nullptr);
  EXPECT_NE(font.Glyph(U' '), nullptr);
  EXPECT_NE(font.Glyph(U'}'), nullptr);
  EXPECT_NE(font.Glyph(U'ő'), nullptr);
  EXPECT_EQ(font.Glyph(U'~'), nullptr);  // 126
  EXPECT_EQ(font.Glyph(U'é'), nullptr);
  EXPECT_EQ(font.Glyph(U'\x1f'), nullptr);
}

TEST_F(ViewObjects, HudTextTakesItsColourFromTheModulateColourAtItsPixelPlace) {
  auto& text = scene.Objects().AddNewChild<TGLHUDText>("text");
  text.BitmapFont = &font;
  text.Text = "Idő MMMM";
  text.SetPosition({20, 40, 0});
  text.ModulateColor = {1, 1, 1, 1};
  QImage img = viewer.GrabFrame();
  EXPECT_EQ(Brightest(img, QRect(20, 40, 120, 19)), QColor(255, 255, 255));
  EXPECT_EQ(Brightest(img, QRect(0, 0, 200, 38)), QColor(0, 0, 0)) << "nothing above the text's top";
  EXPECT_EQ(Brightest(img, QRect(0, 0, 18, 150)), QColor(0, 0, 0)) << "nothing left of it";
  text.ModulateColor = {1, 1, 0, 1};
  img = viewer.GrabFrame();
  EXPECT_EQ(Brightest(img, QRect(20, 40, 120, 19)), QColor(255, 255, 0));
  // Characters without a glyph draw nothing.
  text.Text = "~~~é";
  EXPECT_EQ(Brightest(viewer.GrabFrame(), QRect(0, 0, 200, 150)), QColor(0, 0, 0));
}

// A view keeps each heads-up item's quads from frame to frame: whatever changed since its last
// frame, it draws what a view that never saw the earlier state draws.
TEST_F(ViewObjects, HudItemsChangedBetweenFramesAreDrawnAsAViewNewToThemDrawsThem) {
  auto& text = AddWhiteText("Idő 00:00", 20, 40);
  auto& back = scene.Objects().AddNewChild<TGLHUDSprite>("back");
  back.SetPosition({150, 20, 0});
  back.Width = back.Height = 20;
  auto image = std::make_shared<TGLImage>();
  image->Width = image->Height = 1;
  image->Rgba = {10, 200, 30, 255};
  back.Material.Texture.Image = image;
  back.Material.Texture.Disabled = false;
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"the same again", [] {}},
      {"another text of the same length", [&] { text.Text = "Idő 00:01"; }},
      {"a shorter text", [&] { text.Text = "Idő"; }},
      {"no text", [&] { text.Text = ""; }},
      {"a longer text", [&] { text.Text = "Idő MMMM MM"; }},
      {"another place", [&] { text.SetPosition({31.5f, 90, 0}); }},
      {"another colour", [&] { text.ModulateColor = {1.0f, 0.5f, 0.0f, 1.0f}; }},
      {"centred", [&] { text.Centred = true; }},
      {"another anchor", [&] { text.Anchor = THUDAnchor::BottomCentre; text.SetPosition({0, -30, 0}); }},
      {"drawn larger", [&] { viewer.Buffer.HudReferenceHeight = 75.0f; }},
      {"another font", [&] { text.BitmapFont = &otherFont; }},
      {"the sprite moved", [&] { back.SetPosition({120, 100, 0}); }},
      {"the sprite narrower", [&] { back.Width = 8; }},
  };
  viewer.GrabFrame();
  for (const auto& [what, change] : changes) {
    change();
    const QImage kept = viewer.GrabFrame();
    TGLSceneViewer fresh;
    fresh.Scene = &scene;
    fresh.Camera = camera;
    fresh.SetBackgroundColor(Qt::black);
    fresh.Buffer.HudReferenceHeight = viewer.Buffer.HudReferenceHeight;
    fresh.resize(viewer.size());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh, 30000));
    EXPECT_TRUE(kept == fresh.GrabFrame()) << what;
  }
}

TEST_F(ViewObjects, HudSpriteCoversItsRectangleCentredOnItsPosition) {
  auto& back = scene.Objects().AddNewChild<TGLHUDSprite>("back");
  back.SetPosition({75, 32, 0});
  back.Width = 139;
  back.Height = 48;
  auto image = std::make_shared<TGLImage>();
  image->Width = image->Height = 1;
  image->Rgba = {10, 200, 30, 255};
  back.Material.Texture.Image = image;
  back.Material.Texture.Disabled = false;
  const QImage img = viewer.GrabFrame();
  EXPECT_EQ(img.pixelColor(7, 9), QColor(10, 200, 30));
  EXPECT_EQ(img.pixelColor(143, 55), QColor(10, 200, 30));
  EXPECT_EQ(img.pixelColor(4, 32), QColor(0, 0, 0));
  EXPECT_EQ(img.pixelColor(146, 32), QColor(0, 0, 0));
  EXPECT_EQ(img.pixelColor(75, 58), QColor(0, 0, 0));
}

TEST_F(ViewObjects, HeightFieldRebuildsOnlyWhenItsMaterialChanges) {
  TGLMaterialLibrary library;
  library.Add("W1");
  library.Add("W2");
  auto& field = scene.Objects().AddNewChild<TGLHeightField>("field");
  field.XSamplingScale = {-10, 10, 1};
  field.YSamplingScale = {-10, 10, 1};
  field.MaterialLibrary = &library;
  field.SetLibMaterialName("W1");
  int calls = 0;
  std::vector<std::pair<float, float>> samples;
  field.OnGetHeight = [&](float x, float y, float& z, glm::vec4&, glm::vec2& tex) {
    ++calls;
    EXPECT_EQ(z, 0.0f);
    EXPECT_EQ(tex, glm::vec2(x, y));
    samples.emplace_back(x, y);
  };
  viewer.GrabFrame();
  EXPECT_EQ(calls, 21 * 20) << "y from -10 to 10, x from -10 while below 10";
  EXPECT_EQ(samples.front(), std::make_pair(-10.0f, -10.0f));
  EXPECT_EQ(samples.back(), std::make_pair(9.0f, 10.0f));
  viewer.GrabFrame();
  field.SetLibMaterialName("W1");  // the same material: nothing changes
  viewer.GrabFrame();
  EXPECT_EQ(calls, 420);
  field.SetLibMaterialName("W2");
  viewer.GrabFrame();
  EXPECT_EQ(calls, 840);
}

TEST_F(ViewObjects, FullScreenViewShowsTheSameSceneAndCameraUntilDeactivated) {
  auto& mark = scene.Objects().AddNewChild<TGLHUDSprite>("mark");
  mark.SetPosition({50, 50, 0});
  mark.Width = mark.Height = 20;
  mark.Material.Diffuse = {1, 0, 0, 1};
  TGLFullScreenViewer full;
  full.Scene = &scene;
  full.Camera = camera;
  full.Buffer.BackgroundColor = {0, 0, 1, 1};
  int keys = 0;
  full.OnKeyDown = [&](QKeyEvent*) { ++keys; };
  full.SetActive(true);
  ASSERT_NE(full.Viewer(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(full.Viewer(), 30000));
  EXPECT_EQ(full.Width, QGuiApplication::primaryScreen()->geometry().width());
  EXPECT_EQ(full.Viewer()->size(), QGuiApplication::primaryScreen()->geometry().size());
  const QImage img = full.Viewer()->GrabFrame();
  EXPECT_EQ(img.pixelColor(50, 50), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(300, 300), QColor(0, 0, 255));
  QTest::keyClick(full.Viewer(), Qt::Key_F12);
  EXPECT_EQ(keys, 1);
  full.SetActive(false);
  EXPECT_EQ(full.Viewer(), nullptr);
  // The window view still draws with its own context after the other one is gone.
  EXPECT_EQ(viewer.GrabFrame().pixelColor(50, 50), QColor(255, 0, 0));
}

// F12 must not upload and compile everything again: the full-screen view draws with the window
// view's textures, and closing it leaves them to the window view, which still draws with them.
TEST_F(ViewObjects, FullScreenViewDrawsWithTheWindowViewsTexturesAndLeavesThemThere) {
  AddWhiteText("MMMM", 20, 40);
  const QRect textArea(20, 40, 60, 19);
  ASSERT_EQ(Brightest(viewer.GrabFrame(), textArea), QColor(255, 255, 255));
  const std::shared_ptr<TGpuResources> shared = viewer.Resources();
  ASSERT_EQ(shared->TextureCount(), 1u);
  ASSERT_EQ(shared->Users(), 1);

  TGLFullScreenViewer full;
  full.Scene = &scene;
  full.Camera = camera;
  full.Resources = shared;
  full.SetActive(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(full.Viewer(), 30000));
  EXPECT_EQ(Brightest(full.Viewer()->GrabFrame(), textArea), QColor(255, 255, 255));
  EXPECT_EQ(shared->Users(), 2) << "the full-screen view made objects of its own";
  EXPECT_EQ(shared->TextureCount(), 1u);

  full.SetActive(false);
  EXPECT_EQ(shared->Users(), 1);
  EXPECT_EQ(shared->TextureCount(), 1u) << "closing the full-screen view took the window view's texture";
  EXPECT_EQ(Brightest(viewer.GrabFrame(), textArea), QColor(255, 255, 255));
}

// The last view drawing with the shared objects frees them while its context is still there.
TEST_F(ViewObjects, TheLastViewToGoFreesTheSharedObjects) {
  AddWhiteText("MMMM", 20, 40);
  std::shared_ptr<TGpuResources> shared;
  {
    TGLSceneViewer second;
    second.Scene = &scene;
    second.Camera = camera;
    second.resize(100, 80);
    shared = second.Resources();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, 30000));
    second.GrabFrame();
    ASSERT_EQ(shared->TextureCount(), 1u);
    ASSERT_EQ(shared->Users(), 1);
  }
  EXPECT_EQ(shared->Users(), 0);
  EXPECT_EQ(shared->TextureCount(), 0u);
}
