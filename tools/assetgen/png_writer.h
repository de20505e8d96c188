#pragma once
// PNG files of 8-bit RGBA pictures: signature, IHDR, one zlib-compressed IDAT (no row filters), IEND.
#include <cstdint>
#include <vector>

namespace assetgen {

// rgba: top-down rows of width * 4 bytes, straight (not premultiplied) alpha.
std::vector<std::uint8_t> EncodePngRgba(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace assetgen
