#include "engine/effects/mesh_explosion.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace engine;

namespace {

// Two meshes: a quad with per-vertex normals and texture coordinates, and a bare triangle
// with one damaged triangle (an index past its vertices) that is skipped.
TMeshObjectList Selector() {
  TMeshObjectList list;
  auto& quad = list.Add();
  quad.Vertices = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}};
  quad.Normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  quad.TexCoords = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  quad.Indices = {0, 1, 2, 2, 1, 3};
  auto& bare = list.Add();
  bare.Vertices = {{0, 5, 0}, {0, 5, 3}, {3, 5, 0}};
  bare.Indices = {0, 1, 2, 0, 1, 7};
  return list;
}

glm::vec3 Centre(const TMeshExplosion& fx, std::size_t f) {
  const auto& v = fx.Fragments().Vertices;
  return (v[3 * f] + v[3 * f + 1] + v[3 * f + 2]) / 3.0f;
}

float Edge(const TMeshExplosion& fx, std::size_t f, int a, int b) {
  const auto& v = fx.Fragments().Vertices;
  return glm::distance(v[3 * f + a], v[3 * f + b]);
}

class ExplosionTest : public ::testing::Test {
 protected:
  ExplosionTest() : backup(Selector()), mesh(Selector()) {
    fx.Seed(3);
    fx.Speed = -3.0f;
    fx.MaxSteps = 0;
  }
  TMeshObjectList backup;
  TMeshObjectList mesh;
  TMeshExplosion fx;
};

}  // namespace

TEST_F(ExplosionTest, DisabledOrNotYetDrawnLeavesTheMeshWhole) {
  fx.Render(mesh);
  EXPECT_EQ(mesh, backup);
  fx.Enabled = true;  // takes over only at the next drawing
  EXPECT_EQ(mesh, backup);
  EXPECT_FALSE(fx.Drawing());
}

TEST_F(ExplosionTest, FirstDrawingEmptiesTheMeshIntoFragments) {
  fx.Enabled = true;
  fx.Render(mesh);
  EXPECT_TRUE(mesh.Empty());
  EXPECT_EQ(mesh.TriangleCount(), 0u);
  ASSERT_EQ(fx.FragmentCount(), 3u);
  EXPECT_TRUE(fx.Drawing());
  const TMeshObject& f = fx.Fragments();
  EXPECT_EQ(f.Normals.size(), 9u);
  EXPECT_EQ(f.TexCoords.size(), 9u);
  EXPECT_EQ(f.Indices.size(), 9u);
  EXPECT_EQ(f.TexCoords[1], glm::vec2(1, 0));
}

TEST_F(ExplosionTest, FragmentsFlyAgainstTheirNormalsByThreeUnitsPerDrawing) {
  fx.Enabled = true;
  fx.Render(mesh);
  const glm::vec3 normals[3] = {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}};
  const glm::vec3 start[3] = {glm::vec3(2, 2, 0) / 3.0f, glm::vec3(4, 4, 0) / 3.0f,
                              glm::vec3(1, 5, 1)};
  std::vector<glm::vec3> firstMove;
  for (std::size_t i = 0; i < 3; ++i) {
    const glm::vec3 move = Centre(fx, i) - start[i];
    EXPECT_NEAR(glm::length(move), 3.0f, 1e-4f) << i;
    // Speed −3 sends it backwards along its face normal, turned a little at random.
    EXPECT_GT(glm::dot(glm::normalize(move), -normals[i]), 0.94f) << i;
    firstMove.push_back(move);
  }
  EXPECT_NE(firstMove[0], firstMove[1]);  // each turned its own way

  for (int drawing = 2; drawing <= 10; ++drawing) fx.Render(mesh);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(glm::distance(Centre(fx, i), start[i] + firstMove[i] * 10.0f), 0.0f, 1e-3f);
  EXPECT_EQ(fx.StepCount(), 10);
}

TEST_F(ExplosionTest, FragmentsSpinRigidlyAboutTheirCentres) {
  fx.Enabled = true;
  fx.Render(mesh);
  const auto before = fx.Fragments().Vertices;
  for (int i = 0; i < 50; ++i) fx.Render(mesh);
  const auto& after = fx.Fragments().Vertices;
  for (std::size_t f = 0; f < 3; ++f) {
    EXPECT_NEAR(Edge(fx, f, 0, 1), glm::distance(before[3 * f], before[3 * f + 1]), 1e-3f);
    EXPECT_NEAR(Edge(fx, f, 1, 2), glm::distance(before[3 * f + 1], before[3 * f + 2]), 1e-3f);
    // turned: a corner's offset from the centre is no longer parallel to where it was
    const glm::vec3 was = glm::normalize(before[3 * f] - (before[3 * f] + before[3 * f + 1] + before[3 * f + 2]) / 3.0f);
    const glm::vec3 now = glm::normalize(after[3 * f] - Centre(fx, f));
    EXPECT_LT(glm::dot(was, now), 0.9999f) << f;
    EXPECT_NEAR(glm::length(fx.Fragments().Normals[3 * f]), 1.0f, 1e-4f);
  }
}

TEST_F(ExplosionTest, WithoutStepLimitItNeverStops) {
  fx.Enabled = true;
  for (int i = 0; i < 2000; ++i) fx.Render(mesh);
  EXPECT_TRUE(fx.Enabled);
  EXPECT_EQ(fx.StepCount(), 2000);
}

TEST_F(ExplosionTest, AStepLimitEndsTheFlight) {
  fx.MaxSteps = 4;
  fx.Enabled = true;
  for (int i = 0; i < 4; ++i) fx.Render(mesh);
  const glm::vec3 last = Centre(fx, 0);
  fx.Render(mesh);
  EXPECT_FALSE(fx.Enabled);
  EXPECT_FALSE(fx.Drawing());
  EXPECT_EQ(Centre(fx, 0), last);
}

TEST_F(ExplosionTest, ResetKeepsTheMeshEmptyUntilItIsRestored) {
  fx.Enabled = true;
  fx.Render(mesh);
  fx.Render(mesh);
  fx.Reset();
  EXPECT_FALSE(fx.Enabled);
  EXPECT_EQ(fx.FragmentCount(), 0u);
  EXPECT_EQ(fx.StepCount(), 0);
  EXPECT_TRUE(mesh.Empty());
  fx.Render(mesh);
  EXPECT_TRUE(mesh.Empty());

  mesh.Assign(backup);
  EXPECT_EQ(mesh, backup);
  // The next explosion breaks the repaired mesh anew.
  fx.Enabled = true;
  fx.Render(mesh);
  EXPECT_TRUE(mesh.Empty());
  EXPECT_EQ(fx.FragmentCount(), 3u);
  EXPECT_EQ(fx.StepCount(), 1);
}

TEST_F(ExplosionTest, EnablingAgainWhileRunningChangesNothing) {
  fx.Enabled = true;
  fx.Render(mesh);
  const glm::vec3 c = Centre(fx, 2);
  fx.Enabled = true;
  fx.Render(mesh);
  EXPECT_EQ(fx.FragmentCount(), 3u);
  EXPECT_NEAR(glm::distance(Centre(fx, 2), c), 3.0f, 1e-4f);
}

TEST_F(ExplosionTest, AGivenDirectionSendsEveryFragmentThatWay) {
  fx.Direction = {0.0f, 2.0f, 0.0f};
  fx.Speed = 1.0f;
  fx.Enabled = true;
  fx.Render(mesh);
  const glm::vec3 quadStart = glm::vec3(2, 2, 0) / 3.0f;
  const glm::vec3 move = Centre(fx, 0) - quadStart;
  EXPECT_NEAR(glm::length(move), 2.0f, 1e-4f);
  EXPECT_GT(glm::normalize(move).y, 0.94f);
}
