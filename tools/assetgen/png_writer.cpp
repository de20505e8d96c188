/*
 * Builds a complete PNG file in memory. The pixel rows are copied behind a filter byte each,
 * compressed in one piece by zlib and placed as a chunk between a header and an end marker.
 * PutChunk frames each chunk and computes its checksum from the bytes already appended to the
 * output.
 */
#include "tools/assetgen/png_writer.h"

#include <stdexcept>
#include <string>

#include <zlib.h>

namespace assetgen {

namespace {

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Length, type, data and the CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  // Marks where the checksum begins: after the length, which it does not cover.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePngRgba(int width, int height, const std::vector<std::uint8_t>& rgba) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  // A 3 x 2 picture needs 3 * 4 * 2 = 24 bytes. Sizes of zero or less are refused here too, before
  // rowBytes is used to reserve or copy anything.
  if (width <= 0 || height <= 0 || rgba.size() != rowBytes * static_cast<std::size_t>(height))
    throw std::invalid_argument("png: picture size and pixel count disagree");
  // Each row starts with its filter type, 0 (none).
  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  // The worst-case size goes in as the buffer's capacity; compress2 overwrites it with the length
  // really used, to which packed is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    throw std::runtime_error("png: zlib failed");
  packed.resize(packedSize);

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian32(header, static_cast<std::uint32_t>(width));
  PutBigEndian32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace assetgen
