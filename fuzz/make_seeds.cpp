// Writes the fuzzers' seed inputs into folders under the given one: compressed payloads (expand/),
// whole archive files (load/), mesh lists (mesh/), layout files (layout/), lists of boards
// (manifest/), wave samples (wave/) and texture images (image/), all made by our own writers.
#include <turbojpeg.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "archive/streams.h"
#include "engine/mesh_list_file.h"
#include "game/layouts.h"
#include "tests/archive/sample_data.h"
#include "tests/sound/wave_builder.h"
#include "tools/archive-writer/archive_writer.h"
#include "tools/archive-writer/lh5_encoder.h"

namespace {

void SeedArchives(const auto& seed) {
  seed("expand", {0x03, 0x00, 0x00, 0x00, 0x00, 0x03, 0x28, 0x08, 0x44, 0xC9, 0x13, 0x4C, 0x02, 0xC0});
  seed("expand", {10, 0, 0, 0, 0x00, 0x01, 0xA0, 0x00});
  TLh5EncoderOptions small;
  small.blockSymbols = 50;
  const std::vector<TBytes> inputs = {{}, {'x'}, WordText(3000, 1), MeshLike(5000, 2), RandomBytes(600, 3),
                                      RepeatedBlock(20000, 300, 4), TBytes(70000, 'q')};
  for (const TBytes& in : inputs) {
    seed("expand", CompressLh5(in));
    seed("expand", CompressLh5(in, small));
  }
  const std::vector<Entry> entries = {{"GRASS.3DS", MeshLike(3000, 5)}, {"frog.3ds", WordText(800, 6)}, {"", {}}};
  for (const bool compress : {false, true})
    for (const std::string key : {"", "fuzz key"}) seed("load", WriteArchive(entries, compress, key));
}

// A quad (two triangles) named "pad", optionally with normals and texture coordinates.
engine::TMeshObject Quad(bool normals, bool texCoords) {
  engine::TMeshObject m;
  m.Name = "pad";
  m.Vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  if (normals) m.Normals.assign(4, {0, 1, 0});
  if (texCoords) m.TexCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.Indices = {0, 1, 2, 0, 2, 3};
  return m;
}

void SeedMeshes(const auto& seed) {
  engine::TMeshObjectList list;
  seed("mesh", engine::WriteMeshList(list));
  list.Items = {Quad(true, true)};
  seed("mesh", engine::WriteMeshList(list));
  list.Items = {Quad(false, false), Quad(true, false), Quad(false, true)};
  list.Items[1].Name = "";
  seed("mesh", engine::WriteMeshList(list));
}

void SeedLayouts(const auto& seed) {
  seed("layout", TBytes(DefaultLayout.begin(), DefaultLayout.end()));
  seed("layout", TBytes(DefaultLayout.begin(), DefaultLayout.end() - 1));  // one byte short
  TBytes longer(DefaultLayout.begin(), DefaultLayout.end());
  longer.insert(longer.end(), {0xFF, 3, 0});
  seed("layout", longer);
  seed("layout", TBytes(BoardCells, cellWater));
}

void SeedBoardLists(const auto& seed) {
  const auto text = [](std::string_view s) { return TBytes(s.begin(), s.end()); };
  seed("manifest", text("# boards\nplusz-45.vmp\t5,5\tPlusz (45)\tPlus (45)\nnyil.vmp\t5,5\tNy\xC3\xADl\tArrow\n"));
  seed("manifest", text("francia-37.vmp\t4,5\tFrancia (37)\tFrench (37)\r\n"));
  seed("manifest", text("a.vmp\t5,5\tA\n"));  // a field short
}

void SeedWaves(const auto& seed) {
  using namespace wavetest;
  seed("wave", QuietWave(0));
  seed("wave", QuietWave(7));
  seed("wave", ToneWave(8000, 0.004, 440));
  Fmt stereo;
  stereo.Channels = 2;
  stereo.Bits = 16;
  stereo.Rate = 22050;
  // An odd-sized chunk the reader skips, with its pad byte, before the format.
  seed("wave", Riff({Chunk("LIST", Bytes(5, 'i')), Chunk("fmt ", FmtBody(stereo)), Chunk("data", Bytes(16, 0x40))}));
}

// A 24-bit bitmap of w × h with a colour ramp, stored bottom row first unless topDown.
TBytes Bitmap(int w, int h, bool topDown = false) {
  const int stride = (w * 3 + 3) & ~3;
  TBytes b(54 + std::size_t(stride) * h, 0);
  auto put = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, std::uint32_t(b.size()));
  put(10, 54);
  put(14, 40);
  put(18, std::uint32_t(w));
  put(22, topDown ? std::uint32_t(-h) : std::uint32_t(h));
  b[26] = 1;
  b[28] = 24;
  for (std::size_t i = 54; i < b.size(); ++i) b[i] = std::uint8_t(i * 7);
  return b;
}

TBytes Jpeg(int w, int h, int subsampling, int flags) {
  TBytes rgb(std::size_t(w) * h * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::uint8_t(i * 13 + i / 7);
  tjhandle tj = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  if (tjCompress2(tj, rgb.data(), w, 0, h, TJPF_RGB, &out, &size, subsampling, 80, flags) != 0) std::abort();
  TBytes jpeg(out, out + size);
  tjFree(out);
  tjDestroy(tj);
  return jpeg;
}

void SeedImages(const auto& seed) {
  seed("image", Bitmap(1, 1));
  seed("image", Bitmap(5, 3));
  seed("image", Bitmap(3, 2, true));
  seed("image", Jpeg(8, 8, TJSAMP_444, 0));
  seed("image", Jpeg(17, 9, TJSAMP_420, 0));
  seed("image", Jpeg(16, 16, TJSAMP_GRAY, 0));
  seed("image", Jpeg(24, 16, TJSAMP_422, TJFLAG_PROGRESSIVE));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path root = argv[1];
  int n = 0;
  auto seed = [&](const char* folder, const TBytes& bytes) {
    std::filesystem::create_directories(root / folder);
    WriteWholeFile((root / folder / ("seed" + std::to_string(n++))).string(), bytes);
  };
  SeedArchives(seed);
  SeedMeshes(seed);
  SeedLayouts(seed);
  SeedBoardLists(seed);
  SeedWaves(seed);
  SeedImages(seed);
  return 0;
}
