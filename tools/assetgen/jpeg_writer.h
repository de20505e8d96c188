#pragma once
// Baseline JPEG encoding of a picture with libjpeg-turbo at one fixed quality.
#include <cstdint>
#include <vector>

#include "tools/assetgen/image.h"

namespace assetgen {

inline constexpr int kJpegQuality = 90;

// Baseline, standard Huffman tables, 4:4:4, no metadata beyond the JFIF header.
std::vector<std::uint8_t> EncodeJpeg(const TImage& image);

}  // namespace assetgen
