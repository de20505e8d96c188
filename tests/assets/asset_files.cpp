/*
 * Locates the assets folder, reads whole files into memory and decodes fields from those bytes,
 * throwing when a file cannot be opened or a field runs past the end.
 */
#include "tests/assets/asset_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assettest {

std::filesystem::path AssetDir() {
  // The test environment names the source tree; the build's own path is the fallback.
  const char* source = std::getenv("VUMLI_SOURCE_DIR");
  return std::filesystem::path(source ? source : VUMLI_SOURCE_TREE) / "assets";
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  // A field ending exactly at the last byte is allowed: in a 4-byte file, at = 2 passes and at = 3
  // throws.
  if (at + 2 > b.size()) throw std::out_of_range("field beyond the file");
  return b[at] | (b[at + 1] << 8);
}

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Each half checks its own bounds. Bytes 78 56 34 12 give 0x5678 | 0x1234 << 16 = 0x12345678.
  return U16At(b, at) | (U16At(b, at + 2) << 16);
}

std::string TagAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  if (at + 4 > b.size()) throw std::out_of_range("tag beyond the file");
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

}  // namespace assettest
