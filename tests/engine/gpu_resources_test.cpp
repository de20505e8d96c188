// The GPU store's objects belong to their owners and to the views that draw with them: each goes
// at the next frame after its owner (a scene object's mesh, an image's texture, a font's glyphs),
// an owner made where a gone one lay gets objects of its own, and once the last view drawing with
// the store has gone no GL object of theirs is left in the share group.
#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "engine/bitmap_font.h"
#include "engine/camera.h"
#include "engine/full_screen_viewer.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/scene_viewer.h"
#include "engine/sky_dome.h"
#include "engine/text_objects.h"
#include "tests/support/square_mesh.h"

using namespace engine;

namespace {

TGLImage SolidPixels(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  TGLImage image;
  image.Width = image.Height = 2;
  for (int i = 0; i < 4; ++i) image.Rgba.insert(image.Rgba.end(), {r, g, b, 255});
  return image;
}

// Storage for one image at a time, always the same bytes: an image made after the last one has
// gone lies exactly where that one lay.
struct TOneSlot {
  alignas(std::max_align_t) std::byte bytes[512];
  bool taken = false;
};
template <class T>
struct TOneSlotAllocator {
  using value_type = T;
  explicit TOneSlotAllocator(TOneSlot& s) : slot(&s) {}
  template <class U>
  TOneSlotAllocator(const TOneSlotAllocator<U>& other) : slot(other.slot) {}
  T* allocate(std::size_t n) {
    if (slot->taken || n * sizeof(T) > sizeof slot->bytes) throw std::bad_alloc();
    slot->taken = true;
    return reinterpret_cast<T*>(slot->bytes);
  }
  void deallocate(T*, std::size_t) { slot->taken = false; }
  template <class U>
  bool operator==(const TOneSlotAllocator<U>& other) const { return slot == other.slot; }
  TOneSlot* slot;
};

// What the share group holds: the names of its buffers, textures, programs and shaders, read in
// a context of its own (every view's context shares with the application's).
using TNames = std::set<std::pair<char, GLuint>>;
TNames SharedObjects() {
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  if (!shared) return {};
  QOffscreenSurface surface;
  surface.setFormat(shared->format());
  surface.create();
  QOpenGLContext context;
  context.setFormat(shared->format());
  context.setShareContext(shared);
  if (!context.create() || !context.makeCurrent(&surface)) return {};
  QOpenGLFunctions* gl = context.functions();
  TNames names;
  for (GLuint n = 1; n <= 4096; ++n) {
    if (gl->glIsBuffer(n)) names.insert({'b', n});
    if (gl->glIsTexture(n)) names.insert({'t', n});
    if (gl->glIsProgram(n)) names.insert({'p', n});
    if (gl->glIsShader(n)) names.insert({'s', n});
  }
  context.doneCurrent();
  return names;
}

class GpuStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(QOpenGLContext::globalShareContext(), nullptr) << "the views share through the application's context";
    camera = &scene.Objects().AddNewChild<TGLCamera>("camera");
    camera->SetPosition({0, 0, 10});
    camera->SetDirection({0, 0, -1});
    camera->DepthOfView = 100;
    viewer = std::make_unique<TGLSceneViewer>();
    viewer->Scene = &scene;
    viewer->Camera = camera;
    viewer->Buffer.HudReferenceHeight = 50;  // texts drawn at 3 × their size in a view 150 high
    viewer->resize(200, 150);
  }

  void Show() {
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get(), 30000));
  }

  TGLFreeForm& TexturedSquare(std::shared_ptr<const TGLImage> image) {
    auto& square = scene.Objects().AddNewChild<TGLFreeForm>("square");
    square.MeshObjects = SquareMesh();
    square.StructureChanged();
    square.Material.Texture.Image = std::move(image);
    square.Material.Texture.Disabled = false;
    return square;
  }

  QColor CentreColour() { return viewer->GrabFrame().pixelColor(100, 75); }

  TOneSlot imageSlot;  // before the scene: it outlives any image the scene still holds
  TGLScene scene;
  TGLCamera* camera = nullptr;
  std::unique_ptr<TGLSceneViewer> viewer;
};

}  // namespace

// Textured objects and heads-up texts in fonts of their own, each text drawn at two sizes, made,
// drawn and destroyed again one round after another: the store's textures and meshes stay flat.
TEST_F(GpuStore, TexturesAndMeshesOfOwnersThatHaveGoneAreFreed) {
  ASSERT_NO_FATAL_FAILURE(Show());
  viewer->GrabFrame();
  const std::shared_ptr<TGpuResources> store = viewer->Resources();
  const std::size_t textures = store->TextureCount(), meshes = store->MeshCount();
  for (int round = 0; round < 12; ++round) {
    auto font = std::make_unique<TGLBitmapFont>("Liberation Sans", round % 2 == 0, 12 + round,
                                                std::vector<TGLCharRange>{{U'A', U'Z'}});
    TGLDummyCube bin;  // takes what the round made, and destroys it at the round's end
    TGLFreeForm& square = TexturedSquare(std::make_shared<TGLImage>(SolidPixels(0, 255, round)));
    std::vector<TGLHUDText*> texts;
    for (const float fitWidth : {0.0f, 100.0f}) {  // at 3 × and at the 2 × that fits 200 pixels
      auto& text = scene.Objects().AddNewChild<TGLHUDText>("text");
      text.BitmapFont = font.get();
      text.Text = "VUMLI";
      text.FitWidth = fitWidth;
      text.SetPosition({300, 10, 0});  // right of the view: drawn, and out of the square's way
      texts.push_back(&text);
    }
    EXPECT_EQ(CentreColour(), QColor(0, 255, round)) << "round " << round;
    ASSERT_EQ(store->TextureCount(), textures + 3) << "the square's and the texts' two sizes, round " << round;
    ASSERT_EQ(store->MeshCount(), meshes + 1) << "round " << round;
    square.MoveTo(bin);
    for (TGLHUDText* text : texts) text->MoveTo(bin);
    font.reset();
  }
  viewer->GrabFrame();
  EXPECT_EQ(store->TextureCount(), textures);
  EXPECT_EQ(store->MeshCount(), meshes);
}

// An image that has gone, and another made in the very same place: the new one shows its own
// picture, not the texture of the one before.
TEST_F(GpuStore, AnImageMadeWhereAGoneOneLayGetsItsOwnTexture) {
  ASSERT_NO_FATAL_FAILURE(Show());
  auto red = std::allocate_shared<TGLImage>(TOneSlotAllocator<TGLImage>(imageSlot), SolidPixels(255, 0, 0));
  const TGLImage* place = red.get();
  TGLFreeForm& square = TexturedSquare(red);
  ASSERT_EQ(CentreColour(), QColor(255, 0, 0));
  const std::size_t textures = viewer->Resources()->TextureCount();
  square.Material.Texture.Image.reset();
  red.reset();
  ASSERT_FALSE(imageSlot.taken) << "nothing keeps the red image";
  auto blue = std::allocate_shared<TGLImage>(TOneSlotAllocator<TGLImage>(imageSlot), SolidPixels(0, 0, 255));
  ASSERT_EQ(blue.get(), place);
  square.Material.Texture.Image = blue;
  EXPECT_EQ(CentreColour(), QColor(0, 0, 255));
  EXPECT_EQ(viewer->Resources()->TextureCount(), textures) << "the red one's texture freed";
}

// Both views draw with one store: the full-screen view comes and goes (F12 in and out) and
// leaves the window view's objects to it; when the window view goes too, every buffer, texture,
// program and shader they made is deleted from the share group.
TEST_F(GpuStore, TheWindowAndFullScreenViewsShareOneStoreAndLeaveNothingBehind) {
  const TNames before = SharedObjects();  // before either view has drawn
  ASSERT_NO_FATAL_FAILURE(Show());
  auto& sky = scene.Objects().AddNewChild<TGLSkyDome>("sky");
  sky.Bands.push_back({});
  sky.Stars.push_back({});
  TexturedSquare(std::make_shared<TGLImage>(SolidPixels(0, 255, 0)));
  TGLBitmapFont font("Liberation Sans", true, 12, {{U'A', U'Z'}});
  auto& text = scene.Objects().AddNewChild<TGLHUDText>("text");
  text.BitmapFont = &font;
  text.Text = "VUMLI";
  ASSERT_EQ(CentreColour(), QColor(0, 255, 0));
  const std::shared_ptr<TGpuResources> store = viewer->Resources();
  const std::size_t textures = store->TextureCount(), meshes = store->MeshCount(), programs = store->Programs().Count();
  ASSERT_GT(textures, 0u);
  ASSERT_GT(meshes, 0u);
  ASSERT_EQ(store->SkyCount(), 1u);

  TGLFullScreenViewer full;
  full.Scene = &scene;
  full.Camera = camera;
  full.Buffer = viewer->Buffer;
  full.Resources = store;
  for (int round = 0; round < 2; ++round) {
    full.SetActive(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(full.Viewer(), 30000));
    const QImage picture = full.Viewer()->GrabFrame();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(0, 255, 0));
    EXPECT_EQ(store->Users(), 2) << "round " << round;
    full.SetActive(false);
    EXPECT_EQ(store->Users(), 1) << "round " << round;
    EXPECT_EQ(CentreColour(), QColor(0, 255, 0)) << "round " << round;
    EXPECT_EQ(store->MeshCount(), meshes) << "round " << round;
    EXPECT_EQ(store->SkyCount(), 1u) << "round " << round;
    EXPECT_GE(store->TextureCount(), textures) << "the window view's textures stay, round " << round;
    EXPECT_GE(store->Programs().Count(), programs) << "round " << round;
  }
  ASSERT_NE(SharedObjects(), before) << "the views' objects are seen where they live";

  viewer.reset();
  EXPECT_EQ(store->Users(), 0);
  EXPECT_EQ(store->MeshCount(), 0u);
  EXPECT_EQ(store->SkyCount(), 0u);
  EXPECT_EQ(store->TextureCount(), 0u);
  EXPECT_EQ(store->Programs().Count(), 0u);
  const TNames after = SharedObjects();
  TNames left;
  for (const auto& name : after)
    if (!before.contains(name)) left.insert(name);
  EXPECT_TRUE(left.empty()) << left.size() << " GL objects left, the first '" << left.begin()->first << "' "
                            << left.begin()->second;
}

// A renderer that goes without being released, its context current (as one made for a single
// picture may), releases itself: the store no longer counts it, and frees everything once the
// views have gone.
TEST_F(GpuStore, ARendererDestroyedWithItsContextCurrentReleasesItself) {
  ASSERT_NO_FATAL_FAILURE(Show());
  TexturedSquare(std::make_shared<TGLImage>(SolidPixels(0, 255, 0)));
  viewer->GrabFrame();
  const std::shared_ptr<TGpuResources> store = viewer->Resources();
  viewer->Surface().makeCurrent();
  {
    TGLRenderer renderer(store);
    renderer.Render(scene, *camera, viewer->Buffer, 200, 150, viewer->Surface().defaultFramebufferObject());
    EXPECT_EQ(store->Users(), 2);
  }
  EXPECT_EQ(store->Users(), 1);
  viewer->Surface().doneCurrent();
  viewer.reset();
  EXPECT_EQ(store->Users(), 0);
  EXPECT_EQ(store->TextureCount(), 0u);
  EXPECT_EQ(store->MeshCount(), 0u);
}
