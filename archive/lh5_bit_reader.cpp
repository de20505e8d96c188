#include "archive/lh5_bit_reader.h"

#include <algorithm>

bool TLh5BitReader::LoadPiece() {
  if (allowed_ <= 0) return false;
  len_ = static_cast<std::size_t>(std::min<std::int64_t>(allowed_, static_cast<std::int64_t>(piece_.size())));
  source_.ReadBuffer(piece_.data(), len_);
  allowed_ -= static_cast<std::int64_t>(len_);
  pos_ = 0;
  return true;
}
