#include "archive/blowfish.h"

#include <algorithm>
#include <utility>

namespace {

std::uint32_t LoadLe32(const std::uint8_t* b) {
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

void StoreLe32(std::uint8_t* b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Copies words through a volatile pointer, so a wipe just before the tables die is not optimised away.
template <std::size_t N>
void CopyWords(std::array<std::uint32_t, N>& to, const std::array<std::uint32_t, N>& from) {
  volatile std::uint32_t* out = to.data();
  for (std::size_t i = 0; i < N; ++i) out[i] = from[i];
}

}  // namespace

void TBlowfish::Reset() {
  CopyWords(p_, kBlowfishInitialP);
  for (int box = 0; box < 4; ++box) CopyWords(s_[box], kBlowfishInitialS[box]);
}

bool TBlowfish::SetKey(std::span<const std::uint8_t> key) {
  Reset();
  const std::size_t length = key.size() % 256;
  if (length == 0) throw ECipherKeyError();
  for (std::size_t i = 0; i < 72; ++i) p_[i / 4] ^= static_cast<std::uint32_t>(key[i % length]) << (8 * (3 - i % 4));
  std::uint32_t left = 0, right = 0;
  for (std::size_t i = 0; i < 18; i += 2) {
    EncryptHalves(left, right);
    p_[i] = left;
    p_[i + 1] = right;
  }
  for (auto& box : s_) {
    for (std::size_t i = 0; i < 256; i += 2) {
      EncryptHalves(left, right);
      box[i] = left;
      box[i + 1] = right;
    }
  }
  return !HasWeakSBox();
}

bool TBlowfish::HasWeakSBox() const {
  for (const auto& box : s_) {
    auto sorted = box;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return true;
  }
  return false;
}

void TBlowfish::EncryptHalves(std::uint32_t& left, std::uint32_t& right) const {
  std::uint32_t l = left, r = right;
  for (int i = 0; i < 16; ++i) {
    l ^= p_[i];
    r ^= F(l);
    std::swap(l, r);
  }
  std::swap(l, r);
  r ^= p_[16];
  l ^= p_[17];
  left = l;
  right = r;
}

void TBlowfish::DecryptHalves(std::uint32_t& left, std::uint32_t& right) const {
  std::uint32_t l = left, r = right;
  for (int i = 17; i > 1; --i) {
    l ^= p_[i];
    r ^= F(l);
    std::swap(l, r);
  }
  std::swap(l, r);
  r ^= p_[1];
  l ^= p_[0];
  left = l;
  right = r;
}

void TBlowfish::EncryptBlock(std::uint8_t* block) const {
  std::uint32_t l = LoadLe32(block), r = LoadLe32(block + 4);
  EncryptHalves(l, r);
  StoreLe32(block, l);
  StoreLe32(block + 4, r);
}

void TBlowfish::DecryptBlock(std::uint8_t* block) const {
  std::uint32_t l = LoadLe32(block), r = LoadLe32(block + 4);
  DecryptHalves(l, r);
  StoreLe32(block, l);
  StoreLe32(block + 4, r);
}
