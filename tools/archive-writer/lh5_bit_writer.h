#pragma once
// Most-significant-bit-first writer of the compressed bit stream.
#include <cstdint>
#include <vector>

class TLh5BitWriter {
 public:
  explicit TLh5BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  // Appends the low n bits (0..16) of value, most significant first.
  void Put(unsigned n, std::uint32_t value) {
    acc_ = acc_ << n | (value & ((1u << n) - 1));
    count_ += n;
    while (count_ >= 8) {
      count_ -= 8;
      out_.push_back(static_cast<std::uint8_t>(acc_ >> count_));
    }
  }
  // Pads the last byte with zero bits.
  void Flush() {
    if (count_ > 0) Put(8 - count_, 0);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t acc_ = 0;
  unsigned count_ = 0;
};
