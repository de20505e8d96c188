// The pond's water: the random relief, the heights the height field is given, and the cycle of
// water frames that makes it take its new shape.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "scene/water.h"

using engine::TGLHeightField;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A height field sampled like the pond's: x −10..9 and y −10..10, step 1.
struct Water {
  TWaveTable table;
  TGLHeightField field{"hgf_W"};
  double t = 0.0;

  explicit Water(std::uint64_t seed) {
    engine::RandSeed(seed);
    FillWaveTable(table);
    field.XSamplingScale = {-10, 10, 1};
    field.YSamplingScale = {-10, 10, 1};
    field.OnGetHeight = [this](float x, float y, float& z, glm::vec4&, glm::vec2&) { WaterHeight(table, t, x, y, z); };
  }
  // Heights by (x, y) at time t.
  std::map<std::pair<int, int>, float> HeightsAt(double time) {
    t = time;
    std::map<std::pair<int, int>, float> out;
    for (const auto& s : field.BuildSamples())
      out[{static_cast<int>(s.position.x), static_cast<int>(s.position.y)}] = s.position.z;
    return out;
  }
};

}  // namespace

TEST(WaveTable, RowsGrowTowardsTheViewerInTheGeneratorsOrder) {
  engine::RandSeed(7);
  TWaveTable table;
  FillWaveTable(table);
  engine::RandSeed(7);
  for (int a = -10; a <= 10; ++a)
    for (int b = -10; b <= 10; ++b) {
      const float expected = static_cast<float>(engine::Random() * (a + 10) / 10.0);
      ASSERT_FLOAT_EQ(table(a, b), expected) << "a " << a << " b " << b;
      EXPECT_GE(table(a, b), 0.0f);
      if (a == -10) {
        EXPECT_EQ(table(a, b), 0.0f) << "the far edge is flat";
      } else {
        EXPECT_LT(table(a, b), (a + 10) / 10.0f);
      }
    }
}

TEST(WaterHeight, AtTimeZeroIsTheReliefAndTheFarRowsAreFlat) {
  Water water(11);
  const auto heights = water.HeightsAt(0.0);
  ASSERT_EQ(heights.size(), 21u * 20u);
  for (const auto& [xy, z] : heights) {
    const auto [x, y] = xy;
    SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
    if (x < -8)
      EXPECT_EQ(z, 0.0f);
    else
      EXPECT_FLOAT_EQ(z, water.table(x, y) / 4.0f);
  }
}

TEST(WaterHeight, StaysWithinItsRangeAtAnyTime) {
  Water water(3);
  float low = 1.0f, high = -1.0f;
  for (int step = 0; step < 400; ++step) {
    for (const auto& [xy, z] : water.HeightsAt(step * 0.0371)) {
      ASSERT_GE(z, -0.25f);
      ASSERT_LE(z, 0.75f);
      if (xy.first == -8) {
        ASSERT_LE(z, 0.3f);
      }
      low = std::min(low, z);
      high = std::max(high, z);
    }
  }
  // The waves really swing: nearly the whole range is reached.
  EXPECT_LT(low, -0.2f);
  EXPECT_GT(high, 0.6f);
}

TEST(WaterHeight, TheMiddleRowNeverMoves) {
  Water water(5);
  const auto start = water.HeightsAt(0.0);
  for (double t : {0.3, 1.7, 12.5, 1000.25})
    for (const auto& [xy, z] : water.HeightsAt(t))
      if (xy.second == 0) {
        EXPECT_EQ(z, start.at(xy)) << "x " << xy.first << " t " << t;
      }
}

TEST(WaterHeight, TheWavesSignAlternatesEveryTwoSamplesAlongX) {
  Water water(9);
  const std::set<int> falling = {-6, -5, -2, -1, 2, 3, 6, 7};
  // At t = π/2 the row y = 1 stands at the crest: sin(1 · t) = 1.
  const auto heights = water.HeightsAt(kPi / 2);
  for (int x = -8; x <= 9; ++x) {
    const float wave = heights.at({x, 1}) - water.table(x, 1) / 4.0f;
    EXPECT_NEAR(wave, falling.count(x) ? -0.25f : 0.25f, 1e-6f) << "x " << x;
  }
  // The row y = 3 runs three times as fast.
  for (int x = -8; x <= 9; ++x) {
    const float wave = heights.at({x, 3}) - water.table(x, 3) / 4.0f;
    const float sine = static_cast<float>(std::sin(static_cast<float>(3 * kPi / 2))) / 4.0f;
    EXPECT_NEAR(wave, falling.count(x) ? -sine : sine, 1e-6f) << "x " << x;
  }
}

TEST(WaterHeight, FarSamplesKeepTheHeightTheyCameWith) {
  TWaveTable table;
  for (float x : {-10.0f, -9.0f, -8.6f, -15.0f, NAN}) {
    float z = 0.5f;
    WaterHeight(table, 2.0, x, 1.0f, z);
    EXPECT_EQ(z, 0.5f) << "x " << x;
  }
}

TEST(WaterIndex, RoundsToTheNearestSampleWithinTheGrid) {
  const std::pair<float, int> cases[] = {{2.996f, 3},  {-9.996f, -10}, {3.0f, 3},     {-8.0f, -8},  {0.48f, 0},
                                         {0.5f, 1},    {-0.6f, -1},    {-0.52f, -1},  {9.999f, 10}, {12.0f, 10},
                                         {-12.0f, -10}, {-1e30f, -10},  {1e30f, 10}};
  for (auto [v, expected] : cases) EXPECT_EQ(WaterIndex(v), expected) << v;
}

TEST(WaterMaterials, EveryFrameIsDrawnAdditivelyWithItsTexture) {
  engine::TGLMaterialLibrary mtl_W;
  auto image = std::make_shared<engine::TGLImage>(engine::TGLImage{2, 2, std::vector<std::uint8_t>(16, 255), {}});
  for (int i = 1; i <= 32; ++i) {
    engine::TGLLibMaterial& m = mtl_W.Add("W" + std::to_string(i));
    m.Material.Texture.Image = image;
    m.Material.BlendingMode = i == 1 ? engine::TBlendingMode::bmAdditive : engine::TBlendingMode::bmOpaque;
    m.Material.Texture.Disabled = i != 1;
  }
  PrepareWaterMaterials(mtl_W);
  for (std::size_t i = 0; i < mtl_W.Count(); ++i) {
    EXPECT_EQ(mtl_W[i].Material.BlendingMode, engine::TBlendingMode::bmAdditive) << mtl_W[i].Name;
    EXPECT_TRUE(mtl_W[i].Material.Texture.Enabled()) << mtl_W[i].Name;
  }
}

namespace {
engine::TGLMaterialLibrary WaterLibrary(int frames) {
  engine::TGLMaterialLibrary mtl_W;
  for (int i = 1; i <= frames; ++i) mtl_W.Add("W" + std::to_string(i));
  return mtl_W;
}
}  // namespace

TEST(WaterTexture, CyclesThroughTheFramesAndRebuildsOncePerChange) {
  const engine::TGLMaterialLibrary mtl_W = WaterLibrary(32);
  TGLHeightField hgf_W("hgf_W");
  hgf_W.SetLibMaterialName("W1");
  std::int32_t frame = 1;
  std::vector<std::string> shown;
  std::vector<unsigned> rebuilds;
  for (int tick = 0; tick < 34; ++tick) {
    const unsigned before = hgf_W.StructureVersion();
    StepWaterTexture(hgf_W, mtl_W, frame);
    shown.push_back(hgf_W.LibMaterialName());
    rebuilds.push_back(hgf_W.StructureVersion() - before);
    if (tick == 31) {
      EXPECT_EQ(frame, 1) << "back to the first frame after the 32nd tick";
    }
  }
  for (int tick = 0; tick < 34; ++tick) {
    SCOPED_TRACE(tick);
    EXPECT_EQ(shown[tick], "W" + std::to_string(tick % 32 + 1));
    // The first tick names W1, which the water already shows: no new shape.
    EXPECT_EQ(rebuilds[tick], tick == 0 ? 0u : 1u);
  }
  EXPECT_EQ(frame, 3);
}

TEST(WaterTexture, WrapsAfterTheLibrarysLastFrame) {
  const engine::TGLMaterialLibrary mtl_W = WaterLibrary(3);
  TGLHeightField hgf_W("hgf_W");
  std::int32_t frame = 1;
  std::string names;
  for (int tick = 0; tick < 5; ++tick) {
    StepWaterTexture(hgf_W, mtl_W, frame);
    names += hgf_W.LibMaterialName() + " ";
  }
  EXPECT_EQ(names, "W1 W2 W3 W1 W2 ");
}

TEST(WaterTexture, TheProgramStartsAtTheFirstFrame) { EXPECT_EQ(WaterFrame, 1); }
