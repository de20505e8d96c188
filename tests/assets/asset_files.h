#pragma once
// Helpers of the asset tests: where the committed assets are, and reading them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assettest {

// The assets/ folder of the source tree.
std::filesystem::path AssetDir();
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// Little-endian fields.
std::uint32_t U16At(const std::vector<std::uint8_t>& b, std::size_t at);
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at);
std::string TagAt(const std::vector<std::uint8_t>& b, std::size_t at);

}  // namespace assettest
