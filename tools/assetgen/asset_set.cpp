#include "tools/assetgen/asset_set.h"

#include <string>

#include "engine/mesh_list_file.h"
#include "tools/archive-writer/archive_writer.h"
#include "tools/assetgen/app_icon.h"
#include "tools/assetgen/bmp_writer.h"
#include "tools/assetgen/frog_mesh.h"
#include "tools/assetgen/grass_mesh.h"
#include "tools/assetgen/grid_mesh.h"
#include "tools/assetgen/hills_mesh.h"
#include "tools/assetgen/info_picture.h"
#include "tools/assetgen/jpeg_writer.h"
#include "tools/assetgen/lily_pad_mesh.h"
#include "tools/assetgen/png_writer.h"
#include "tools/assetgen/samples.h"
#include "tools/assetgen/selector_mesh.h"
#include "tools/assetgen/textures.h"
#include "tools/assetgen/water_frames.h"

namespace assetgen {

std::vector<TNamedMesh> MakeMeshes() {
  std::vector<TNamedMesh> meshes;
  meshes.push_back({"GRASS.3DS", MakeGrassTuft()});
  meshes.push_back({"GRASS2.3DS", MakeReeds()});
  meshes.push_back({"FROG.3DS", MakeSittingFrog()});
  meshes.push_back({"FROGJUMP.3DS", MakeLeapingFrog()});
  meshes.push_back({"L.3DS", MakeLilyPad()});
  meshes.push_back({"HILLS.3DS", MakeHills()});
  meshes.push_back({"GRID.3DS", MakeGrid()});
  meshes.push_back({"LATTICE.3DS", MakeTriangularGrid()});
  meshes.push_back({"SELECTOR.3DS", MakeSelector()});
  return meshes;
}

std::vector<TAssetFile> MakeAllAssets() {
  std::vector<TAssetFile> files;
  const auto jpeg = [&](const std::string& name, const TImage& image) {
    files.push_back({"textures/" + name + ".jpg", EncodeJpeg(image)});
  };
  jpeg("Sun", PaintSun());
  jpeg("Gal", PaintGalaxy());
  jpeg("Border", PaintBorder());
  jpeg("Lines", PaintLines());
  files.push_back({"textures/Veg1.bmp", EncodeBmp24(PaintGrass())});
  jpeg("Green", PaintLilyPad());
  files.push_back({"textures/Hill.bmp", EncodeBmp24(PaintHill())});
  jpeg("Frog", PaintFrogSkin());
  for (int frame = 0; frame < kWaterFrames; ++frame) jpeg("W" + std::to_string(frame + 1), PaintWaterFrame(frame));
  jpeg("Grid", PaintGrid());
  files.push_back({"info/Info.jpg", EncodeJpeg(PaintInfoPicture())});
  for (TSampleFile& sample : MakeSamples()) files.push_back({"sounds/" + sample.Name, std::move(sample.File)});
  // The meshes as files of their own, and packed compressed into the game's data archive.
  std::vector<Entry> entries;
  for (const TNamedMesh& mesh : MakeMeshes()) {
    entries.push_back({mesh.EntryName, engine::WriteMeshList(mesh.Mesh)});
    files.push_back({"meshes/" + mesh.EntryName, entries.back().data});
  }
  files.push_back({"Data/Vumli.mst", WriteArchive(entries, /*compress=*/true, /*key=*/"")});
  // The application icon, for the window and the desktop's menus.
  const std::string svg = AppIconSvg();
  files.push_back({"icons/vumli.svg", std::vector<std::uint8_t>(svg.begin(), svg.end())});
  for (const int size : kAppIconSizes)
    files.push_back({"icons/vumli-" + std::to_string(size) + ".png", EncodePngRgba(size, size, PaintAppIcon(size))});
  return files;
}

}  // namespace assetgen
