// A frame of the pond, once the renderer's working storage has settled, allocates nothing: under
// the sanitizers every allocation keeps its call stack, and frames drawn from an OpenGL window's
// paint event reach the renderer through library code whose stacks differ from frame to frame, so
// a frame that allocates grows that record without end. (Its own program: it counts every
// operator new.)
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/renderer.h"
#include "engine/scene_viewer.h"
#include "engine/text_objects.h"
#include "scene/pond_scene.h"
#include "tests/scene/pond_view.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every plain, array and nothrow form, so that no allocation made with one of them is freed by
// the runtime's own (the sanitizer's runtime brings them all, and calls a malloc'ed block freed
// with its delete a mismatch).
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;

namespace {

class FrameAllocation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ShowPond(pond, viewer, 300, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.IsValid(); }, 30000));
    pond.htx_1->Text = "Béka: 32";  // a heads-up text, decoded for drawing
  }

  // Operator new calls while `draw` runs, the view's context current.
  template <class Draw>
  long AllocationsOf(Draw draw) {
    viewer.Surface().makeCurrent();
    const long before = allocations;
    draw();
    const long made = allocations - before;
    viewer.Surface().doneCurrent();
    return made;
  }

  TPondScene pond;
  TGLSceneViewer viewer;
};

TEST_F(FrameAllocation, AFrameOfThePondAllocatesNothingOnceItsStorageHasSettled) {
  TGLRenderer renderer(viewer.Resources());
  const auto frame = [&] {
    renderer.Render(pond.scn_1, *pond.cam_1, viewer.Buffer, 300, 200, viewer.Surface().defaultFramebufferObject(), 1.0f);
  };
  const auto waterMoves = [&] {
    pond.hgf_W->StructureChanged();  // rebuilt as when the water takes its next shape
    frame();
  };
  EXPECT_GT(AllocationsOf(waterMoves), 0) << "the first frames set up their storage (the counter counts)";
  // The software renderer compiles its shader variants in the first frames (and counts here).
  for (int warm = 0; warm < 3; ++warm) AllocationsOf(frame), AllocationsOf(waterMoves);
  EXPECT_EQ(AllocationsOf(frame), 0);
  EXPECT_EQ(AllocationsOf(waterMoves), 0) << "the water's new grid goes into the kept storage";
  pond.htx_1->Text = "Béka: 31";
  AllocationsOf(frame);
  EXPECT_EQ(AllocationsOf(frame), 0) << "a changed text is decoded once";
}

}  // namespace
