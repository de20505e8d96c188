#pragma once
// Every file the generator makes, by its path under the output folder.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mesh_list.h"

namespace assetgen {

struct TAssetFile {
  std::string Path;  // e.g. "textures/Sun.jpg", "sounds/Bubble.wav", "meshes/FROG.3DS", "Data/Vumli.mst"
  std::vector<std::uint8_t> Bytes;
};

struct TNamedMesh {
  std::string EntryName;  // the archive entry, e.g. "FROG.3DS"
  engine::TMeshObjectList Mesh;
};

// The eight meshes in the order the game loads them.
std::vector<TNamedMesh> MakeMeshes();

std::vector<TAssetFile> MakeAllAssets();

}  // namespace assetgen
