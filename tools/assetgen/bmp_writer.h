#pragma once
// Uncompressed 24-bit Windows bitmaps: file header, info header, bottom-up BGR rows padded to 4 bytes.
#include <cstdint>
#include <vector>

#include "tools/assetgen/image.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeBmp24(const TImage& image);

}  // namespace assetgen
