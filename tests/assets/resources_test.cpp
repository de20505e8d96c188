// The textures, samples, info picture and application icons are reachable as Qt resources under their fixed paths,
// with the bytes of the committed files, once InitVumliAssets() has run.
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "assets/vumli_assets.h"
#include "tests/assets/asset_files.h"

using assettest::AssetDir;
using assettest::ReadBytes;

namespace {

TEST(AssetResources, EveryResourcePathHoldsItsCommittedFile) {
  InitVumliAssets();
  InitVumliAssets();  // harmless twice
  std::vector<std::pair<std::string, std::string>> table{{":/info/Info.jpg", "info/Info.jpg"}};
  for (const char* t : {"Sun.jpg", "Gal.jpg", "Border.jpg", "Lines.jpg", "Veg1.bmp", "Green.jpg", "Hill.bmp",
                        "Frog.jpg", "Grid.jpg"})
    table.push_back({std::string(":/textures/") + t, std::string("textures/") + t});
  for (int i = 1; i <= 32; ++i)
    table.push_back({":/textures/W" + std::to_string(i) + ".jpg", "textures/W" + std::to_string(i) + ".jpg"});
  for (const char* s : {"Bubble.wav", "Frog.wav", "Quest1.wav", "End.wav", "WD.wav"})
    table.push_back({std::string(":/sounds/") + s, std::string("sounds/") + s});
  for (const char* size : {"16", "22", "24", "32", "48", "64", "128", "256"})
    table.push_back({std::string(":/icons/vumli-") + size + ".png", std::string("icons/vumli-") + size + ".png"});

  for (const auto& [resource, file] : table) {
    SCOPED_TRACE(resource);
    QFile f(QString::fromStdString(resource));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    const std::vector<std::uint8_t> expected = ReadBytes(AssetDir() / file);
    EXPECT_TRUE(std::vector<std::uint8_t>(data.begin(), data.end()) == expected);
  }
  EXPECT_FALSE(QFile::exists(":/textures/Missing.jpg"));
}

}  // namespace
