#pragma once
// Most-significant-bit-first reader of a compressed bit stream; zero bits for ever after its end.
#include <array>
#include <cstdint>

#include "archive/streams.h"

class TLh5BitReader {
 public:
  // Reads at most allowedBytes from source's position on, in pieces of 8192 bytes.
  TLh5BitReader(TStream& source, std::int64_t allowedBytes) : source_(source), allowed_(allowedBytes) {}

  // The next 16 bits of the stream, first bit in bit 15; nothing is consumed.
  std::uint32_t Peek16() {
    if (count_ < 16) Refill();
    return static_cast<std::uint32_t>(acc_ >> 48);
  }
  // Consumes n bits (0..16) of those Peek16 showed.
  void Skip(unsigned n) {
    acc_ <<= n;
    count_ -= static_cast<int>(n);
  }
  // Reads an n-bit field (0..16) as an unsigned number.
  std::uint32_t Read(unsigned n) {
    const std::uint32_t value = Peek16() >> (16 - n);
    Skip(n);
    return value;
  }
  // Whether bits beyond the stream's end were consumed (as zero bits): the stream was cut short.
  bool RanPastEnd() const { return zeroBytesAfterEnd_ * 8 > count_; }

 private:
  // Tops the register up to at least 57 bits.
  void Refill() {
    while (count_ <= 56) {
      acc_ |= static_cast<std::uint64_t>(NextByte()) << (56 - count_);
      count_ += 8;
    }
  }
  // The next compressed byte, or 0 once the allowed bytes are used up.
  std::uint8_t NextByte() {
    if (pos_ == len_ && !LoadPiece()) {
      ++zeroBytesAfterEnd_;
      return 0;
    }
    return piece_[pos_++];
  }
  // Reads the next piece of up to 8192 bytes; false when nothing is left.
  bool LoadPiece();

  TStream& source_;
  std::int64_t allowed_;
  std::array<std::uint8_t, 8192> piece_{};
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  std::uint64_t acc_ = 0;  // unread bits, left-aligned
  int count_ = 0;          // how many bits of acc_ are unread
  std::int64_t zeroBytesAfterEnd_ = 0;  // zero bytes fed in after the end (they sit last in acc_)
};
