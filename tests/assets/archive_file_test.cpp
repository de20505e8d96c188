// Data/Vumli.mst: a compressed, unenciphered archive holding exactly the eight meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "archive/zarn_stream_col.h"
#include "tests/assets/asset_files.h"

using assettest::AssetDir;
using assettest::ReadBytes;

namespace {

TEST(ArchiveFile, HoldsTheEightMeshesCompressed) {
  const std::vector<std::uint8_t> file = ReadBytes(AssetDir() / "Data" / "Vumli.mst");
  // Stops the test before the two flag bytes are indexed in a file too short to have them.
  ASSERT_GE(file.size(), 2u);
  EXPECT_EQ(file[0], 0x26);  // compressed
  EXPECT_EQ(file[1], 0x20);  // not enciphered

  TZarnStreams archive;
  archive.LoadFromFile((AssetDir() / "Data" / "Vumli.mst").string());
  std::vector<std::string> expected{"FROG.3DS", "FROGJUMP.3DS", "GRASS.3DS", "GRASS2.3DS",
                                    "GRID.3DS", "HILLS.3DS",    "L.3DS",     "LATTICE.3DS", "SELECTOR.3DS"};
  std::vector<std::string> names = archive.Names();
  // Sorting makes the comparison independent of the archive's own order. The expected list must
  // itself stay in byte order, where '.' comes before letters and digits, as in GRASS.3DS before
  // GRASS2.3DS.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
  std::size_t plainBytes = 0;
  for (const std::string& name : expected) {
    SCOPED_TRACE(name);
    TMemoryStream stream;
    archive.GetStream(name, stream);
    const std::vector<std::uint8_t> mesh = ReadBytes(AssetDir() / "meshes" / name);
    plainBytes += mesh.size();
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the mesh bytes, and the trace
    // above names the entry.
    EXPECT_TRUE(stream.bytes() == mesh);
  }
  EXPECT_LT(file.size(), plainBytes);  // the compression did its job
}

}  // namespace
