#pragma once
// A position as the solver sees it: one bit per cell of the grid (bit CellIndex set while a frog
// sits there). 121 cells fit a 128-bit word, so every layout the game can load fits.
#include <bit>
#include <cstdint>

#include "game/cells.h"

__extension__ using TFrogMask = unsigned __int128;

constexpr TFrogMask CellBit(int cell) { return TFrogMask{1} << cell; }

constexpr int CountBits(TFrogMask mask) {
  return std::popcount(static_cast<std::uint64_t>(mask)) + std::popcount(static_cast<std::uint64_t>(mask >> 64));
}

constexpr int LowestCell(TFrogMask mask) {
  const auto low = static_cast<std::uint64_t>(mask);
  return low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(mask >> 64));
}

// Calls f(cell) for every set bit, lowest cell first.
template <class F>
constexpr void ForEachCell(TFrogMask mask, F&& f) {
  for (; mask; mask &= mask - 1) f(LowestCell(mask));
}

// A well-mixed hash of a position: every bit of the mask reaches every bit of the hash, so the
// low bits alone can pick a table bucket (positions differ in a few middle bits only).
constexpr std::uint64_t HashPosition(TFrogMask mask) {
  const auto mix = [](std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  };
  return mix(static_cast<std::uint64_t>(mask) ^ mix(static_cast<std::uint64_t>(mask >> 64) + 0x9E3779B97F4A7C15ull));
}

// Moves every bit by `by` cells (positive: towards higher cells).
constexpr TFrogMask ShiftCells(TFrogMask mask, int by) { return by >= 0 ? mask << by : mask >> -by; }
