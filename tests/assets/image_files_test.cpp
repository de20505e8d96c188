// Formats and sizes of the textures and the info picture, and the water's seamless tiling and looping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <turbojpeg.h>

#include "tests/assets/asset_files.h"

using assettest::AssetDir;
using assettest::ReadBytes;
using assettest::U16At;
using assettest::U32At;

namespace {

struct TJpegInfo {
  int Width = 0, Height = 0, Subsampling = -1, Colorspace = -1;
};

TJpegInfo JpegHeader(const std::vector<std::uint8_t>& bytes) {
  tjhandle h = tjInitDecompress();
  TJpegInfo info;
  const int rc = tjDecompressHeader3(h, bytes.data(), static_cast<unsigned long>(bytes.size()), &info.Width,
                                     &info.Height, &info.Subsampling, &info.Colorspace);
  tjDestroy(h);
  if (rc != 0) info.Width = info.Height = -1;
  return info;
}

// RGB pixels of a JPEG, top row first.
std::vector<std::uint8_t> DecodeJpeg(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
  const TJpegInfo info = JpegHeader(bytes);
  width = info.Width;
  height = info.Height;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  tjhandle h = tjInitDecompress();
  const int rc = tjDecompress2(h, bytes.data(), static_cast<unsigned long>(bytes.size()), rgb.data(), width, 0,
                               height, TJPF_RGB, 0);
  tjDestroy(h);
  if (rc != 0) rgb.clear();
  return rgb;
}

// The start-of-frame markers in the file: 0xC0 is baseline; anything else (progressive, lossless...) is not.
std::vector<int> FrameMarkers(const std::vector<std::uint8_t>& b) {
  std::vector<int> markers;
  std::size_t i = 2;
  while (i + 4 <= b.size() && b[i] == 0xFF) {
    const int marker = b[i + 1];
    if (marker == 0xDA) break;  // start of scan: headers end
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      markers.push_back(marker);
    i += 2 + ((b[i + 2] << 8) | b[i + 3]);
  }
  return markers;
}

struct TTexture {
  std::string Path;
  int Width, Height;
};

std::vector<TTexture> JpegTextures() {
  std::vector<TTexture> t{{"textures/Sun.jpg", 128, 128},   {"textures/Gal.jpg", 512, 128},
                          {"textures/Border.jpg", 139, 48}, {"textures/Lines.jpg", 128, 128},
                          {"textures/Green.jpg", 256, 256}, {"textures/Frog.jpg", 128, 128},
                          {"textures/Grid.jpg", 128, 128},  {"info/Info.jpg", 320, 260}};
  for (int i = 1; i <= 32; ++i) t.push_back({"textures/W" + std::to_string(i) + ".jpg", 128, 128});
  return t;
}

TEST(ImageFiles, JpegsAreBaselineColourPicturesOfTheirSize) {
  for (const TTexture& t : JpegTextures()) {
    SCOPED_TRACE(t.Path);
    const std::vector<std::uint8_t> bytes = ReadBytes(AssetDir() / t.Path);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    const TJpegInfo info = JpegHeader(bytes);
    EXPECT_EQ(info.Width, t.Width);
    EXPECT_EQ(info.Height, t.Height);
    EXPECT_EQ(info.Colorspace, TJCS_YCbCr);
    EXPECT_EQ(FrameMarkers(bytes), std::vector<int>{0xC0});
  }
}

TEST(ImageFiles, BitmapsAreUncompressed24BitBottomUp) {
  struct TBmp { std::string Path; std::uint32_t Width, Height; };
  for (const TBmp& t : {TBmp{"textures/Veg1.bmp", 256, 256}, TBmp{"textures/Hill.bmp", 64, 64}}) {
    SCOPED_TRACE(t.Path);
    const std::vector<std::uint8_t> b = ReadBytes(AssetDir() / t.Path);
    const std::uint32_t stride = (t.Width * 3 + 3) & ~3u;
    ASSERT_EQ(b.size(), 54u + stride * t.Height);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32At(b, 2), b.size());
    EXPECT_EQ(U32At(b, 10), 54u);   // pixel data right after the two headers
    EXPECT_EQ(U32At(b, 14), 40u);   // BITMAPINFOHEADER
    EXPECT_EQ(U32At(b, 18), t.Width);
    EXPECT_EQ(U32At(b, 22), t.Height);  // positive: bottom-up rows
    EXPECT_EQ(U16At(b, 26), 1u);
    EXPECT_EQ(U16At(b, 28), 24u);
    EXPECT_EQ(U32At(b, 30), 0u);    // BI_RGB
  }
}

// Mean absolute difference between two pixel columns (or rows) of a picture.
double LineDifference(const std::vector<std::uint8_t>& rgb, int width, int height, int a, int b, bool columns) {
  double sum = 0.0;
  const int n = columns ? height : width;
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) {
      const std::size_t pa = columns ? (static_cast<std::size_t>(i) * width + a) : (static_cast<std::size_t>(a) * width + i);
      const std::size_t pb = columns ? (static_cast<std::size_t>(i) * width + b) : (static_cast<std::size_t>(b) * width + i);
      sum += std::abs(rgb[pa * 3 + c] - rgb[pb * 3 + c]);
    }
  return sum / (n * 3);
}

double FrameDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / a.size();
}

TEST(ImageFiles, WaterFramesTileAndLoopWithoutASeam) {
  std::vector<std::vector<std::uint8_t>> frames;
  for (int i = 1; i <= 32; ++i) {
    int w = 0, h = 0;
    frames.push_back(DecodeJpeg(ReadBytes(AssetDir() / ("textures/W" + std::to_string(i) + ".jpg")), w, h));
    ASSERT_EQ(frames.back().size(), 128u * 128u * 3u);
  }
  for (int i = 0; i < 32; i += 7) {
    SCOPED_TRACE("frame W" + std::to_string(i + 1));
    const auto& f = frames[i];
    // Across the wrap the step is no larger than a typical step between neighbouring columns or rows.
    const double inside = (LineDifference(f, 128, 128, 63, 64, true) + LineDifference(f, 128, 128, 63, 64, false)) / 2;
    EXPECT_LT(LineDifference(f, 128, 128, 127, 0, true), inside * 2.0 + 1.0);
    EXPECT_LT(LineDifference(f, 128, 128, 127, 0, false), inside * 2.0 + 1.0);
  }
  // The step from W32 back to W1 is like any other step, and the frames really move.
  double typical = 0.0;
  for (int i = 0; i + 1 < 32; ++i) typical += FrameDifference(frames[i], frames[i + 1]);
  typical /= 31;
  EXPECT_GT(typical, 0.5);
  EXPECT_LT(FrameDifference(frames[31], frames[0]), typical * 1.5);
  EXPECT_GT(FrameDifference(frames[0], frames[16]), typical);
}

TEST(ImageFiles, InfoPictureKeepsItsLabelAreasDarkAndCalm) {
  int w = 0, h = 0;
  const std::vector<std::uint8_t> rgb = DecodeJpeg(ReadBytes(AssetDir() / "info/Info.jpg"), w, h);
  ASSERT_EQ(w, 320);
  // Where the about box lays its links, phone line, fading text and button over the picture.
  struct TArea { int X, Y, W, H; };
  for (const TArea& a : {TArea{5, 24, 312, 32}, TArea{69, 58, 185, 20}, TArea{138, 132, 172, 14},
                         TArea{128, 160, 177, 65}, TArea{21, 241, 201, 13}, TArea{242, 240, 57, 17}}) {
    SCOPED_TRACE(::testing::Message() << "area at " << a.X << "," << a.Y);
    double sum = 0.0, sumSquares = 0.0;
    const int n = a.W * a.H;
    for (int y = a.Y; y < a.Y + a.H; ++y)
      for (int x = a.X; x < a.X + a.W; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
        const double luma = 0.299 * rgb[i] + 0.587 * rgb[i + 1] + 0.114 * rgb[i + 2];
        sum += luma;
        sumSquares += luma * luma;
      }
    const double mean = sum / n, spread = std::sqrt(std::max(0.0, sumSquares / n - mean * mean));
    EXPECT_LT(mean, 30.0);    // lime, white and red texts stand out on it
    EXPECT_LT(spread, 10.0);  // no busy detail (stars, ripples) under the letters
  }
}

TEST(ImageFiles, AdditiveTexturesAreBlackAtTheirBorders) {
  // Sun, galaxy and selector lines are added onto the scene: a lit border would show as a square.
  for (const char* path : {"textures/Sun.jpg", "textures/Gal.jpg"}) {
    SCOPED_TRACE(path);
    int w = 0, h = 0;
    const std::vector<std::uint8_t> rgb = DecodeJpeg(ReadBytes(AssetDir() / path), w, h);
    ASSERT_FALSE(rgb.empty());
    int brightest = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (y != 0 && y != h - 1 && x != 0 && x != w - 1) continue;
        for (int c = 0; c < 3; ++c) brightest = std::max<int>(brightest, rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c]);
      }
    EXPECT_LT(brightest, 24);
  }
}

}  // namespace
