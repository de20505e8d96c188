/*
 * Flattens a picture to 8-bit RGB rows, compresses them with libjpeg-turbo and copies the result
 * into a vector, while two deleters release the compressor and the library's buffer, even on a
 * throw.
 */
#include "tools/assetgen/jpeg_writer.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <turbojpeg.h>

namespace assetgen {

namespace {
struct TjHandleCloser {
  void operator()(void* h) const { tjDestroy(h); }
};
struct TjBufferFreer {
  void operator()(unsigned char* p) const { tjFree(p); }
};
}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const TImage& image) {
  std::unique_ptr<void, TjHandleCloser> handle(tjInitCompress());
  if (!handle) throw std::runtime_error("JPEG encoder could not start");
  std::vector<std::uint8_t> rgb = ToRgb8(image);
  unsigned char* raw = nullptr;
  unsigned long size = 0;
  const int rc = tjCompress2(handle.get(), rgb.data(), image.Width, 0, image.Height, TJPF_RGB, &raw, &size,
                             TJSAMP_444, kJpegQuality, TJFLAG_ACCURATEDCT);
  // Takes ownership before rc is looked at, so the throw below still frees whatever the library
  // allocated.
  std::unique_ptr<unsigned char, TjBufferFreer> buffer(raw);
  if (rc != 0) throw std::runtime_error(std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle.get()));
  return std::vector<std::uint8_t>(raw, raw + size);
}

}  // namespace assetgen
