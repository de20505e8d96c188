#pragma once
// The pond's grid: 11 x 11 cells, one byte each, stored row by row (row 0 first).
#include <array>
#include <cstdint>

inline constexpr int BoardSide = 11;
inline constexpr int BoardCells = BoardSide * BoardSide;  // 121

// The live grid, both layouts and the layout file all share this form.
using TBoard = std::array<std::uint8_t, BoardCells>;

// Cell codes. Any other byte (only a foreign layout file brings one) is a pad that holds
// no frog and never receives a jump.
inline constexpr std::uint8_t cellEmpty = 0;  // pad without a frog
inline constexpr std::uint8_t cellFrog = 1;   // pad with a frog
inline constexpr std::uint8_t cellWater = 2;  // no pad

// The scene tells pads from frogs by their tags: a frog carries its CellIndex, a pad
// PadTagBase + CellIndex.
inline constexpr int PadTagBase = 200;

constexpr int CellIndex(int row, int col) { return row * BoardSide + col; }
constexpr int RowOf(int cell) { return cell / BoardSide; }
constexpr int ColOf(int cell) { return cell % BoardSide; }
constexpr bool OnGrid(int cell) { return cell >= 0 && cell < BoardCells; }
