#pragma once
// A layout as the solver sees it: its kind and pads as a mask, every jump the rule allows between
// pads (found bit-parallel, one direction of the kind at a time), the lattice's turns and mirrors
// that map the pads onto themselves, and the invariants that no jump changes.
#include <array>
#include <optional>
#include <vector>

#include "game/board_kind.h"
#include "game/cells.h"
#include "game/jump.h"
#include "game/solver/frog_mask.h"

// A set of the board's symmetries (indices into TSolverBoard's list, the identity included).
using TSymmetryGroup = std::vector<int>;

// A position's images under the symmetries of a group, in the group's order. A jump flips the
// same three cells in every image, so the images are kept up to date jump by jump instead of
// being mapped anew at every position.
struct TSymmetricImages {
  static constexpr int Most = 12;  // a triangular lattice's six turns and six mirrors
  std::array<TFrogMask, Most> of{};
  int count = 0;
  // The smallest image: one key for the position and all its images.
  TFrogMask Key() const {
    TFrogMask key = of[0];
    for (int i = 1; i < count; ++i) key = of[i] < key ? of[i] : key;
    return key;
  }
};

class TSolverBoard {
 public:
  // Pads are the cells holding cellEmpty or cellFrog: a cell of any other code never holds a
  // frog and never receives one, so it is water to the solver.
  explicit TSolverBoard(const TBoard& board, TBoardKind kind = TBoardKind::Square);
  static TFrogMask PadsOf(const TBoard& board);

  TBoardKind Kind() const { return kind_; }
  // The kind's directions (up, right, down, left first) and the cell offset of one step in each.
  int Directions() const { return directions_; }
  int Step(int dir) const { return steps_[dir]; }
  // Squared distance between cells as drawn on the kind's lattice (for scores, not for proofs).
  int SquaredDistance(int a, int b) const;

  TFrogMask Pads() const { return pads_; }
  TFrogMask FrogsOf(const TBoard& board) const;
  bool IsPad(int cell) const { return OnGrid(cell) && (pads_ & CellBit(cell)); }

  // Origins of the jumps in direction `dir` that are legal with these frogs.
  TFrogMask JumpOrigins(TFrogMask frogs, int dir) const {
    const int step = steps_[dir];
    return frogs & ShiftCells(frogs, -step) & ShiftCells(pads_ & ~frogs, -2 * step) & origins_[dir];
  }
  bool CanJump(TFrogMask frogs) const;
  TFrogMask Apply(TFrogMask frogs, int origin, int dir) const {
    const int step = steps_[dir];
    return frogs ^ (CellBit(origin) | CellBit(origin + step) | CellBit(origin + 2 * step));
  }
  TJump JumpOf(int origin, int dir) const { return TJump{origin, origin + steps_[dir], origin + 2 * steps_[dir]}; }
  // Every (origin, middle, landing) of pads in one of the kind's directions, regardless of frogs.
  const std::vector<TJump>& Lines() const { return lines_; }

  // The symmetries that also keep `fixedCell` in place (all of them when none is given).
  TSymmetryGroup SymmetriesFixing(std::optional<int> fixedCell) const;
  // The smallest image of a position under the group: one key for all its images.
  TFrogMask Canonical(TFrogMask frogs, const TSymmetryGroup& group) const { return ImagesOf(frogs, group).Key(); }
  TSymmetricImages ImagesOf(TFrogMask frogs, const TSymmetryGroup& group) const;
  // The images after the jump from `origin` in direction `dir`.
  TSymmetricImages AfterJump(TSymmetricImages images, const TSymmetryGroup& group, int origin, int dir) const {
    for (int i = 0; i < images.count; ++i) images.of[i] ^= symmetries_[group[i]].jumpImage[dir][origin];
    return images;
  }
  // Their key alone, without keeping the images (for a look-up ahead of the visit).
  TFrogMask KeyAfterJump(const TSymmetricImages& images, const TSymmetryGroup& group, int origin, int dir) const {
    TFrogMask key = images.of[0] ^ symmetries_[group[0]].jumpImage[dir][origin];
    for (int i = 1; i < images.count; ++i) {
      const TFrogMask image = images.of[i] ^ symmetries_[group[i]].jumpImage[dir][origin];
      key = image < key ? image : key;
    }
    return key;
  }
  int MapCell(int symmetry, int cell) const { return symmetries_[symmetry].cellTo[cell]; }

  // Jumps never change a position's class: two positions of different classes never reach
  // each other, so one frog can only ever finish on a pad of the position's own class. On a
  // square board the class counts frogs by (row + col) mod 3 and (row - col) mod 3, on a
  // triangular one by (row + col) mod 3 (three cells in a line of either kind fall in three
  // different classes); with diagonals no such count holds, and every position has class 0.
  int PositionClass(TFrogMask frogs) const;
  // The pads a lone frog may finish on: those of the position's class, and on the new kinds only
  // those whose row and column parities some frog has (a frog moves two cells at a time, so it
  // keeps them).
  TFrogMask FinishCells(TFrogMask frogs) const;

  // A lower bound on the frogs any play leaves: frogs that can never meet (no chain of jumps
  // joins them) never take each other off, and each such group keeps at least one frog.
  int SeparateGroups(TFrogMask frogs) const;

 private:
  struct TSymmetry {
    std::array<int, BoardCells> cellTo{};  // -1 for a cell whose image is off the grid
    std::array<std::array<TFrogMask, 256>, 16> byByte{};  // image of each byte of a mask of pads
    std::array<std::array<TFrogMask, BoardCells>, MostJumpDirections> jumpImage{};  // the cells a jump flips
    TFrogMask Apply(TFrogMask mask) const;
  };
  void AddSymmetry(const std::array<int, BoardCells>& cellTo);

  TBoardKind kind_;
  int directions_ = 0;
  std::array<int, MostJumpDirections> steps_{};
  TFrogMask pads_ = 0;
  std::array<TFrogMask, MostJumpDirections> origins_{};  // cells from which a jump stays on pads
  std::vector<TJump> lines_;
  std::vector<TSymmetry> symmetries_;  // [0] is the identity
  std::array<TFrogMask, 3> sumClass_{}, differenceClass_{};  // (row + col) mod 3, (row - col) mod 3
  std::array<TFrogMask, 4> parityClass_{};                    // row mod 2, col mod 2
};
