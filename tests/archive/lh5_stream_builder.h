#pragma once
// Hand-made compressed payloads for the expander's tests: the expanded size, then bits written field by field.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "archive/streams.h"
#include "archive/zarn_stream_routines.h"
#include "tools/archive-writer/lh5_bit_writer.h"

// A payload of expanded size `size` whose bit stream is the (bit count, value) fields in order.
inline std::vector<std::uint8_t> HandMadePayload(std::int32_t size, std::initializer_list<std::pair<unsigned, std::uint32_t>> fields) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(size) >> (8 * i)));
  TLh5BitWriter bits(out);
  for (const auto& [n, value] : fields) bits.Put(n, value);
  bits.Flush();
  return out;
}

inline std::vector<std::uint8_t> ExpandBytes(const std::vector<std::uint8_t>& payload) {
  TMemoryStream source(payload);
  TMemoryStream dest;
  ExpandStream(source, dest);
  return dest.bytes();
}
