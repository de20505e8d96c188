// Loading the pond's meshes through an archive-like fetch: order, targets and failures.
#include <gtest/gtest.h>

#include <map>

#include "engine/mesh_list_file.h"
#include "scene/pond_scene.h"

using namespace engine;

namespace {

std::vector<std::uint8_t> MeshNamed(const std::string& name) {
  TMeshObjectList list;
  auto& m = list.Add();
  m.Name = name;
  m.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m.Indices = {0, 1, 2};
  return WriteMeshList(list);
}

const std::vector<std::string> kOrder = {"GRASS.3DS", "GRASS2.3DS", "FROG.3DS",  "FROGJUMP.3DS",
                                         "L.3DS",     "HILLS.3DS",  "GRID.3DS",  "SELECTOR.3DS", "LATTICE.3DS"};

}  // namespace

TEST(PondLoading, EachEntryGoesIntoItsFreeFormInOrder) {
  TPondScene pond;
  std::vector<std::string> asked;
  LoadPondMeshes(pond, [&](const std::string& entry, std::vector<std::uint8_t>& bytes) {
    EXPECT_TRUE(bytes.empty()) << "the stream is emptied between entries";
    asked.push_back(entry);
    bytes = MeshNamed(entry);
  });
  EXPECT_EQ(asked, kOrder);
  const std::map<std::string, TGLFreeForm*> into = {
      {"GRASS.3DS", pond.Grass}, {"GRASS2.3DS", pond.Grass2}, {"FROG.3DS", pond.ffm_Frog},
      {"FROGJUMP.3DS", pond.ffm_FrogJump}, {"L.3DS", pond.ffm_Green}, {"HILLS.3DS", pond.Hill},
      {"GRID.3DS", pond.Grid}, {"SELECTOR.3DS", pond.ffm_Selector}, {"LATTICE.3DS", pond.Lattice}};
  for (auto& [entry, ff] : into) {
    ASSERT_EQ(ff->MeshObjects.Count(), 1u) << entry;
    EXPECT_EQ(ff->MeshObjects.Items[0].Name, entry);
  }
}

TEST(PondLoading, AMissingOrDamagedEntryEndsTheLoadingThere) {
  for (const char* failing : {"FROG.3DS", "SELECTOR.3DS"}) {
    for (bool damaged : {false, true}) {
      TPondScene pond;
      std::vector<std::string> asked;
      auto fetch = [&](const std::string& entry, std::vector<std::uint8_t>& bytes) {
        asked.push_back(entry);
        if (entry != failing) bytes = MeshNamed(entry);
        else if (damaged) bytes = {'V', 'M', 'S', 'H', 9};
        // missing: left empty
      };
      EXPECT_THROW(LoadPondMeshes(pond, fetch), EMeshListError) << failing;
      EXPECT_EQ(asked.back(), failing);
      EXPECT_EQ(asked.size(), std::size_t(std::find(kOrder.begin(), kOrder.end(), failing) - kOrder.begin()) + 1);
    }
  }
}
