// libFuzzer target: ReadImage (bitmaps and JPEG through TurboJPEG) on any bytes. It must return
// a whole RGBA picture or raise EImageError, never crash, leak or allocate beyond its limits.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/image_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::TGLImage image;
  try {
    image = engine::ReadImage(std::span<const std::uint8_t>(data, size));
  } catch (const engine::EImageError&) {
    return 0;
  }
  if (image.Width <= 0 || image.Height <= 0 || image.Width > engine::kMaxImageSide ||
      image.Height > engine::kMaxImageSide)
    __builtin_trap();
  // The texture upload reads exactly width × height RGBA pixels.
  if (image.Rgba.size() != std::size_t(image.Width) * std::size_t(image.Height) * 4) __builtin_trap();
  if (data[0] == 'B') {  // a 24-bit bitmap has no alpha of its own: every pixel comes out opaque
    for (std::size_t i = 3; i < image.Rgba.size(); i += 4)
      if (image.Rgba[i] != 255) __builtin_trap();
  }
  return 0;
}
