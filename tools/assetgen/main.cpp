// vumli-assetgen OUTDIR: writes every texture, sample, the info picture, the meshes and Data/Vumli.mst
// of the game under OUTDIR. The output depends on nothing but this program: run it twice, get the same bytes.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/assetgen/asset_set.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vumli-assetgen OUTDIR\n";
    return 2;
  }
  try {
    const std::filesystem::path root(argv[1]);
    for (const assetgen::TAssetFile& file : assetgen::MakeAllAssets()) {
      const std::filesystem::path path = root / file.Path;
      std::filesystem::create_directories(path.parent_path());
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(file.Bytes.data()), static_cast<std::streamsize>(file.Bytes.size()));
      if (!out) throw std::runtime_error("cannot write " + path.string());
    }
  } catch (const std::exception& e) {
    std::cerr << "vumli-assetgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
