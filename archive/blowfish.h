#pragma once
// Blowfish with 16 rounds on 8-byte blocks whose halves are little-endian 32-bit numbers.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

// A key the cipher cannot use (empty, or a length that is a multiple of 256).
class ECipherKeyError : public std::runtime_error {
 public:
  ECipherKeyError() : std::runtime_error("Invalid cipher key") {}
};

extern const std::array<std::uint32_t, 18> kBlowfishInitialP;
extern const std::array<std::array<std::uint32_t, 256>, 4> kBlowfishInitialS;

class TBlowfish {
 public:
  TBlowfish() { Reset(); }
  // Leaves no key-derived table behind.
  ~TBlowfish() { Reset(); }
  TBlowfish(const TBlowfish&) = delete;
  TBlowfish& operator=(const TBlowfish&) = delete;

  // Puts the P-array and S-boxes back to their initial values.
  void Reset();
  // Runs the key schedule (key length taken modulo 256); false for a weak key. Raises ECipherKeyError.
  bool SetKey(std::span<const std::uint8_t> key);

  void EncryptHalves(std::uint32_t& left, std::uint32_t& right) const;
  void DecryptHalves(std::uint32_t& left, std::uint32_t& right) const;
  // Enciphers or deciphers the 8 bytes at block in place.
  void EncryptBlock(std::uint8_t* block) const;
  void DecryptBlock(std::uint8_t* block) const;

 private:
  std::uint32_t F(std::uint32_t x) const {
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 255]) ^ s_[2][(x >> 8) & 255]) + s_[3][x & 255];
  }
  bool HasWeakSBox() const;

  std::array<std::uint32_t, 18> p_;
  std::array<std::array<std::uint32_t, 256>, 4> s_;
};
