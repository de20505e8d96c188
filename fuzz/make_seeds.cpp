// Writes the fuzzers' seed inputs into two folders: compressed payloads, and whole archive files.
#include <filesystem>
#include <string>

#include "tests/archive/sample_data.h"
#include "archive/streams.h"
#include "tools/archive-writer/archive_writer.h"
#include "tools/archive-writer/lh5_encoder.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path expand = argv[1], load = argv[2];
  std::filesystem::create_directories(expand);
  std::filesystem::create_directories(load);
  int n = 0;
  auto seed = [&](const std::filesystem::path& dir, const TBytes& bytes) {
    WriteWholeFile((dir / ("seed" + std::to_string(n++))).string(), bytes);
  };
  seed(expand, {0x03, 0x00, 0x00, 0x00, 0x00, 0x03, 0x28, 0x08, 0x44, 0xC9, 0x13, 0x4C, 0x02, 0xC0});
  seed(expand, {10, 0, 0, 0, 0x00, 0x01, 0xA0, 0x00});
  TLh5EncoderOptions small;
  small.blockSymbols = 50;
  const std::vector<TBytes> inputs = {{}, {'x'}, WordText(3000, 1), MeshLike(5000, 2), RandomBytes(600, 3),
                                      RepeatedBlock(20000, 300, 4), TBytes(70000, 'q')};
  for (const TBytes& in : inputs) {
    seed(expand, CompressLh5(in));
    seed(expand, CompressLh5(in, small));
  }
  const std::vector<Entry> entries = {{"GRASS.3DS", MeshLike(3000, 5)}, {"frog.3ds", WordText(800, 6)}, {"", {}}};
  for (const bool compress : {false, true})
    for (const std::string key : {"", "fuzz key"}) seed(load, WriteArchive(entries, compress, key));
  return 0;
}
