// The application icon: PNGs that desktops can read at the size their name says, a frog standing
// out in the middle and nothing but transparency in the corners, and an SVG of the same picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <string>

#include "tests/assets/asset_files.h"

using assettest::AssetDir;

namespace {

class IconPng : public ::testing::TestWithParam<int> {};

TEST_P(IconPng, IsASquarePictureOfItsSizeWithTransparentCornersAndAGreenFrog) {
  const int size = GetParam();
  const QString path = QString::fromStdString((AssetDir() / ("icons/vumli-" + std::to_string(size) + ".png")).string());
  QImage image;
  ASSERT_TRUE(image.load(path, "PNG")) << path.toStdString();
  ASSERT_EQ(image.size(), QSize(size, size));
  ASSERT_TRUE(image.hasAlphaChannel());
  for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0)}) EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
  // The frog's head fills the middle of the upper half: opaque and green.
  const QColor head = image.pixelColor(size / 2, size * 7 / 16);
  EXPECT_EQ(head.alpha(), 255);
  EXPECT_GT(head.green(), head.red() + 40);
  EXPECT_GT(head.green(), head.blue() + 80);
  // Its eyes are white above it, on both sides (sampled beside the pupils, which look inwards).
  for (const int x : {size * 72 / 256, size * 184 / 256}) {
    const QColor eye = image.pixelColor(x, size * 60 / 256);
    EXPECT_GT(eye.lightness(), 200) << "eye at x = " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconPng, ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

TEST(IconSvg, IsAnSvgDocumentOfTheSameSquare) {
  QFile file(QString::fromStdString((AssetDir() / "icons/vumli.svg").string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name().toString().toStdString(), "svg");
  EXPECT_EQ(xml.namespaceUri().toString().toStdString(), "http://www.w3.org/2000/svg");
  EXPECT_EQ(xml.attributes().value("viewBox").toString().toStdString(), "0 0 256 256");
  int shapes = 0;
  while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd())
    if (xml.isStartElement() && xml.name() != u"title") ++shapes;
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(shapes, 10);
}

}  // namespace
