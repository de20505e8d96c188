// The generator rebuilds every committed asset byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>
#include <string>

#include "tests/assets/asset_files.h"

namespace fs = std::filesystem;
using assettest::AssetDir;
using assettest::ReadBytes;

namespace {

// Every file under root, as paths relative to it.
std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
  return files;
}

TEST(AssetGenerator, ReproducesTheCommittedAssetsExactly) {
  const fs::path out = fs::temp_directory_path() / ("vumli-assetgen-test-" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string command = std::string("\"") + VUMLI_ASSETGEN + "\" \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::set<std::string> made = FilesUnder(out);
  // 41 textures, the info picture, 5 samples, 9 meshes, the archive and the icon (an SVG and 8 PNGs).
  EXPECT_EQ(made.size(), 66u);
  for (const std::string& path : made) {
    SCOPED_TRACE(path);
    const fs::path committed = AssetDir() / path;
    ASSERT_TRUE(fs::exists(committed)) << "generated but not committed";
    // Data/Vumli.mst also depends on the archive writer's encoder: after a change there, refresh the
    // committed files with "vumli-assetgen assets".
    EXPECT_TRUE(ReadBytes(out / path) == ReadBytes(committed))
        << "differs from the committed file; refresh with: vumli-assetgen <source>/assets";
  }
  // And nothing committed among the generated kinds is missing from the output.
  // (Data/Boards is the board generator's, checked by tests/boards.)
  for (const char* folder : {"textures", "sounds", "info", "meshes", "Data", "icons"})
    for (const std::string& path : FilesUnder(AssetDir() / folder))
      if (!path.starts_with("Boards/")) {
        EXPECT_TRUE(made.count(std::string(folder) + "/" + path)) << folder << "/" << path << " not generated";
      }
  fs::remove_all(out);
}

TEST(AssetGenerator, RefusesAMissingOutputFolderArgument) {
  const std::string command = std::string("\"") + VUMLI_ASSETGEN + "\" > /dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
