// The eight meshes read back with the game's reader and have the size, place and winding the scene needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/mesh_list_file.h"
#include "tests/assets/asset_files.h"

using assettest::AssetDir;
using assettest::ReadBytes;

namespace {

engine::TMeshObjectList Load(const std::string& name) {
  return engine::ReadMeshList(ReadBytes(AssetDir() / "meshes" / name));
}

struct TBox {
  glm::vec3 Min{1e9f}, Max{-1e9f};
  glm::vec3 Size() const { return Max - Min; }
};

TBox Bounds(const engine::TMeshObjectList& list) {
  TBox box;
  for (const auto& m : list.Items)
    for (const glm::vec3& v : m.Vertices) {
      box.Min = glm::min(box.Min, v);
      box.Max = glm::max(box.Max, v);
    }
  return box;
}

// Sum over triangles of the signed volume they close with the origin: positive when a closed
// surface is wound counter-clockwise seen from outside.
double SignedVolume(const engine::TMeshObjectList& list) {
  double volume = 0.0;
  for (const auto& m : list.Items)
    for (std::size_t i = 0; i + 2 < m.Indices.size(); i += 3) {
      const glm::dvec3 a = m.Vertices[m.Indices[i]], b = m.Vertices[m.Indices[i + 1]], c = m.Vertices[m.Indices[i + 2]];
      volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
  return volume;
}

// Share of triangles whose winding agrees with their vertex normals.
double WindingAgreement(const engine::TMeshObjectList& list) {
  std::size_t agree = 0, total = 0;
  for (const auto& m : list.Items)
    for (std::size_t i = 0; i + 2 < m.Indices.size(); i += 3) {
      const glm::vec3 a = m.Vertices[m.Indices[i]], b = m.Vertices[m.Indices[i + 1]], c = m.Vertices[m.Indices[i + 2]];
      const glm::vec3 face = glm::cross(b - a, c - a);
      if (glm::length(face) < 1e-6f) continue;
      const glm::vec3 n = m.Normals[m.Indices[i]] + m.Normals[m.Indices[i + 1]] + m.Normals[m.Indices[i + 2]];
      ++total;
      if (glm::dot(face, n) > 0.0f) ++agree;
    }
  return total ? static_cast<double>(agree) / total : 0.0;
}

TEST(MeshFiles, EveryMeshReadsBackWithNormalsAndTextureCoordinates) {
  for (const char* name : {"GRASS.3DS", "GRASS2.3DS", "FROG.3DS", "FROGJUMP.3DS", "L.3DS", "HILLS.3DS", "GRID.3DS",
                           "LATTICE.3DS", "SELECTOR.3DS"}) {
    SCOPED_TRACE(name);
    const engine::TMeshObjectList list = Load(name);
    ASSERT_FALSE(list.Empty());
    EXPECT_GT(list.TriangleCount(), 20u);
    EXPECT_LE(list.TriangleCount(), 2000u);  // the board draws about 90 of these every frame
    for (const auto& m : list.Items) {
      EXPECT_EQ(m.Normals.size(), m.Vertices.size());
      EXPECT_EQ(m.TexCoords.size(), m.Vertices.size());
      for (const glm::vec3& n : m.Normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-3f);
    }
    EXPECT_GT(WindingAgreement(list), 0.97);
  }
}

TEST(MeshFiles, FrogsAreClosedBodiesOfFrogSizeStandingOnTheirOrigin) {
  for (const char* name : {"FROG.3DS", "FROGJUMP.3DS"}) {
    SCOPED_TRACE(name);
    const engine::TMeshObjectList frog = Load(name);
    EXPECT_LE(frog.TriangleCount(), 1000u);  // 44 of them on the board, every frame
    EXPECT_GT(SignedVolume(frog), 0.0);  // wound outward
    const TBox box = Bounds(frog);
    // About 0.9 world units across at the board's 0.012 scale; the base on y = 0, centred in x.
    EXPECT_GT(box.Size().x, 60.0f);
    EXPECT_LT(box.Size().x, 95.0f);
    EXPECT_NEAR(box.Min.y, 0.0f, 3.0f);
    EXPECT_NEAR(box.Min.x + box.Max.x, 0.0f, 1e-3f);  // left and right mirror each other
  }
  // The sitting frog's head (its highest points, the eyes) faces -Z, towards the camera.
  const engine::TMeshObjectList frog = Load("FROG.3DS");
  const TBox box = Bounds(frog);
  double zOfTop = 0.0;
  int count = 0;
  for (const glm::vec3& v : frog.Items[0].Vertices)
    if (v.y > box.Max.y - 6.0f) {
      zOfTop += v.z;
      ++count;
    }
  ASSERT_GT(count, 0);
  EXPECT_LT(zOfTop / count, -10.0);
  // The leaping frog is stretched out along Z.
  EXPECT_GT(Bounds(Load("FROGJUMP.3DS")).Size().z, box.Size().z * 1.4f);
}

TEST(MeshFiles, SceneryHasTheSizeItsPlaceInTheSceneNeeds) {
  // Lily pad: about 1.2 world units across at 0.012, flat, its top under the frog's feet (0.09 up).
  const TBox pad = Bounds(Load("L.3DS"));
  EXPECT_NEAR(pad.Size().x, 100.0f, 5.0f);
  EXPECT_LT(pad.Size().y, 10.0f);
  EXPECT_LT(pad.Max.y, 8.0f);
  // Selector: a ring of about 0.6 world radius at scale 0.032 round the Y axis.
  const TBox selector = Bounds(Load("SELECTOR.3DS"));
  EXPECT_NEAR(selector.Max.x, 0.6f / 0.032f, 3.0f);
  EXPECT_NEAR(selector.Min.z, -0.6f / 0.032f, 3.0f);
  // Grid: at scale (0.25, 0.2) it spans the 11 x 11 board, about 14 x 12 world units.
  const TBox grid = Bounds(Load("GRID.3DS"));
  EXPECT_NEAR(grid.Size().x * 0.25f, 14.0f, 1.5f);
  EXPECT_NEAR(grid.Size().y * 0.2f, 12.0f, 1.5f);
  // The triangular board's lattice: the same border round its hexagons.
  const TBox lattice = Bounds(Load("LATTICE.3DS"));
  EXPECT_NEAR(lattice.Size().x, grid.Size().x, 0.5f);
  EXPECT_NEAR(lattice.Size().y, grid.Size().y, 0.5f);
  // Hills: a ring round the pond, rising above the water far behind the board.
  const TBox hills = Bounds(Load("HILLS.3DS"));
  EXPECT_GT(hills.Min.x, -80.0f);
  EXPECT_LT(hills.Max.x, 80.0f);
  EXPECT_GT(hills.Size().z, 100.0f);
  EXPECT_GT(hills.Max.y, 12.0f);
  // Tufts stand on the ground.
  EXPECT_NEAR(Bounds(Load("GRASS.3DS")).Min.y, 0.0f, 0.1f);
  EXPECT_NEAR(Bounds(Load("GRASS2.3DS")).Min.y, 0.0f, 1.0f);
}

}  // namespace
