#pragma once
// How a finished game went, as the best-result record keeps it: frogs left, time played and
// whether a hint helped. Fewer frogs win; at the same count the shorter time wins.
#include <cstdint>

struct TGameResult {
  int Frogs = 0;
  std::int64_t ElapsedMs = 0;
  bool HintUsed = false;  // shown as "tippel" beside the record
  friend bool operator==(const TGameResult&, const TGameResult&) = default;
};

// Whether `result` beats `kept`: fewer frogs, or as many in a shorter time.
constexpr bool Beats(const TGameResult& result, const TGameResult& kept) {
  if (result.Frogs != kept.Frogs) return result.Frogs < kept.Frogs;
  return result.ElapsedMs < kept.ElapsedMs;
}
