#pragma once
// Decoding texture images from bytes: baseline JPEG and uncompressed 24-bit Windows bitmaps.
// Both refuse damaged or oversized data with EImageError and allocate no more than the
// input can describe.
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/material.h"

namespace engine {

class EImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxImageSide = 8192;

TGLImage ReadJpegImage(std::span<const std::uint8_t> bytes);
TGLImage ReadBitmapImage(std::span<const std::uint8_t> bytes);
// By signature: "BM" → bitmap, FF D8 → JPEG.
TGLImage ReadImage(std::span<const std::uint8_t> bytes);

}  // namespace engine
