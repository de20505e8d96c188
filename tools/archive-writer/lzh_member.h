#pragma once
// Wraps a raw -lh5- bit stream as the one member of an .lzh file (header level 0, 1 or 2), so that an
// independent LHA reader can check the encoder's output.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// CRC-16 of LHA files (polynomial 0xA001, reflected, starting at 0).
inline std::uint16_t LzhCrc16(std::span<const std::uint8_t> bytes) {
  std::uint16_t crc = 0;
  for (const std::uint8_t b : bytes) {
    crc ^= b;
    for (int i = 0; i < 8; ++i) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

inline void LzhPutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// An .lzh file with one -lh5- member `name` whose stream is `bits` and whose contents are `original`.
inline std::vector<std::uint8_t> LzhWithMember(int level, const std::string& name, std::span<const std::uint8_t> bits,
                                               std::span<const std::uint8_t> original) {
  const std::uint16_t crc = LzhCrc16(original);
  const auto n = static_cast<std::uint8_t>(name.size());
  std::vector<std::uint8_t> h;
  if (level == 2) {
    LzhPutLe(h, 0, 2);  // whole header size, filled in below
  } else {
    h.push_back(0);
    h.push_back(0);  // size and checksum, filled in below
  }
  for (const char c : std::string("-lh5-")) h.push_back(static_cast<std::uint8_t>(c));
  const auto compressedSize = static_cast<std::uint32_t>(bits.size());
  LzhPutLe(h, compressedSize, 4);  // level 1 counts its extended headers here too; it has none
  LzhPutLe(h, static_cast<std::uint32_t>(original.size()), 4);
  LzhPutLe(h, level == 2 ? 1700000000u : 0x5A210000u, 4);  // time stamp (Unix for level 2, DOS otherwise)
  h.push_back(0x20);
  h.push_back(static_cast<std::uint8_t>(level));
  if (level == 2) {
    LzhPutLe(h, crc, 2);
    h.push_back('U');
    LzhPutLe(h, 3u + n, 2);  // file name extended header: type, name, size of the next one
    h.push_back(0x01);
    h.insert(h.end(), name.begin(), name.end());
    LzhPutLe(h, 0, 2);
    h[0] = static_cast<std::uint8_t>(h.size());
    h[1] = static_cast<std::uint8_t>(h.size() >> 8);
  } else {
    h.push_back(n);
    h.insert(h.end(), name.begin(), name.end());
    LzhPutLe(h, crc, 2);
    if (level == 1) {
      h.push_back('U');
      LzhPutLe(h, 0, 2);  // no extended headers
    }
    h[0] = static_cast<std::uint8_t>(h.size() - 2);
    std::uint8_t sum = 0;
    for (std::size_t i = 2; i < h.size(); ++i) sum = static_cast<std::uint8_t>(sum + h[i]);
    h[1] = sum;
  }
  h.insert(h.end(), bits.begin(), bits.end());
  h.push_back(0);  // end of archive
  return h;
}
