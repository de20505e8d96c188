// Smooth edges follow the renderer: 4 samples on a hardware one, none on a software one or on
// one that gave no name; the player's setting forces either whatever the renderer.
#include <gtest/gtest.h>

#include "engine/multisampling.h"

using namespace engine;

TEST(Multisampling, FollowsTheRendererUnlessTheSettingForcesIt) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renderer);
    const QString renderer = QString::fromLatin1(c.renderer);
    if (*c.renderer) EXPECT_EQ(IsSoftwareRenderer(renderer), c.software);
    EXPECT_EQ(MultisampleCount(TMultisampling::Auto, renderer), c.software ? 0 : 4);
    EXPECT_EQ(MultisampleCount(TMultisampling::On, renderer), 4);
    EXPECT_EQ(MultisampleCount(TMultisampling::Off, renderer), 0);
  }
}
