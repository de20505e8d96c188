#pragma once
// The kinds of board: each is a set of jump directions on the same 11 x 11 grid. Square boards
// jump along rows and columns; square boards with diagonals also along the diagonals; triangular
// boards read the grid as a triangular lattice in axial coordinates, where (r, c) has the six
// neighbours (r, c +- 1), (r +- 1, c), (r + 1, c + 1) and (r - 1, c - 1). This is the one place
// that knows the directions.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/cells.h"

enum class TBoardKind : std::uint8_t { Square = 0, Diagonal = 1, Triangular = 2 };
inline constexpr int BoardKindCount = 3;
inline constexpr int MostJumpDirections = 8;

// One step on the grid: a jump goes two of them, over the frog one step away.
struct TGridStep {
  int dRow, dCol;
  constexpr int Offset() const { return dRow * BoardSide + dCol; }
  friend constexpr bool operator==(const TGridStep&, const TGridStep&) = default;
};

namespace board_kind_detail {
// Up, right, down, left first (the order of the square rule), then the kind's others.
inline constexpr std::array<TGridStep, 8> SquareAndDiagonalSteps{
    {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
inline constexpr std::array<TGridStep, 6> TriangularSteps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {1, 1}, {-1, -1}}};
}  // namespace board_kind_detail

// The kind's jump directions, each with its opposite.
constexpr std::span<const TGridStep> JumpDirections(TBoardKind kind) {
  switch (kind) {
    case TBoardKind::Diagonal: return board_kind_detail::SquareAndDiagonalSteps;
    case TBoardKind::Triangular: return board_kind_detail::TriangularSteps;
    default: return std::span(board_kind_detail::SquareAndDiagonalSteps).first(4);
  }
}

// The kind a stored number names (0 square, 1 square with diagonals, 2 triangular).
constexpr std::optional<TBoardKind> BoardKindOfNumber(int number) {
  if (number < 0 || number >= BoardKindCount) return std::nullopt;
  return static_cast<TBoardKind>(number);
}
constexpr int NumberOfBoardKind(TBoardKind kind) { return static_cast<int>(kind); }

// The kind's word in lists and on command lines: "square", "diagonal", "triangular".
constexpr std::string_view BoardKindWord(TBoardKind kind) {
  switch (kind) {
    case TBoardKind::Diagonal: return "diagonal";
    case TBoardKind::Triangular: return "triangular";
    default: return "square";
  }
}
constexpr std::optional<TBoardKind> BoardKindOfWord(std::string_view word) {
  for (int number = 0; number < BoardKindCount; ++number)
    if (BoardKindWord(static_cast<TBoardKind>(number)) == word) return static_cast<TBoardKind>(number);
  return std::nullopt;
}

// The fewest single steps of the kind between two cells (water not looked at).
constexpr int StepsApart(TBoardKind kind, int a, int b) {
  const int dr = RowOf(b) - RowOf(a), dc = ColOf(b) - ColOf(a);
  const int ar = dr < 0 ? -dr : dr, ac = dc < 0 ? -dc : dc;
  switch (kind) {
    case TBoardKind::Diagonal: return ar > ac ? ar : ac;
    case TBoardKind::Triangular: {
      // (1, 1) is one step: with both along the same sign the longer one counts, else their sum.
      if ((dr >= 0) == (dc >= 0)) return ar > ac ? ar : ac;
      return ar + ac;
    }
    default: return ar + ac;
  }
}
