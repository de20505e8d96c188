#include "tools/assetgen/bmp_writer.h"

#include "tools/assetgen/byte_sink.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeBmp24(const TImage& image) {
  const std::vector<std::uint8_t> rgb = ToRgb8(image);
  const std::uint32_t stride = (static_cast<std::uint32_t>(image.Width) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.Height);
  constexpr std::uint32_t kHeaders = 14 + 40;
  std::vector<std::uint8_t> out;
  out.reserve(kHeaders + pixelBytes);
  // BITMAPFILEHEADER
  PutTag(out, "BM");
  PutU32(out, kHeaders + pixelBytes);
  PutU32(out, 0);
  PutU32(out, kHeaders);
  // BITMAPINFOHEADER: positive height = bottom-up rows, BI_RGB, 72 dpi
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(image.Width));
  PutU32(out, static_cast<std::uint32_t>(image.Height));
  PutU16(out, 1);
  PutU16(out, 24);
  PutU32(out, 0);
  PutU32(out, pixelBytes);
  PutU32(out, 2835);
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int y = image.Height - 1; y >= 0; --y) {
    const std::size_t row = static_cast<std::size_t>(y) * image.Width * 3;
    for (int x = 0; x < image.Width; ++x) {
      const std::size_t i = row + static_cast<std::size_t>(x) * 3;
      out.push_back(rgb[i + 2]);
      out.push_back(rgb[i + 1]);
      out.push_back(rgb[i]);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.Width) * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace assetgen
