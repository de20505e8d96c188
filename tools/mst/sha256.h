#pragma once
// SHA-256 (FIPS 180-4), fed in pieces.
#include <array>
#include <cstdint>
#include <span>
#include <string>

class TSha256 {
 public:
  TSha256();
  void Update(std::span<const std::uint8_t> bytes);
  // The digest; the object is spent afterwards.
  std::array<std::uint8_t, 32> Finish();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> block_{};
  std::size_t blockUsed_ = 0;
  std::uint64_t totalBytes_ = 0;
};

// Lower-case hexadecimal of bytes.
std::string ToHex(std::span<const std::uint8_t> bytes);
// SHA-256 of bytes as lower-case hexadecimal.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);
