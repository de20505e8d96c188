#pragma once
// A pond as the solvers see it: its pads numbered as bits of a 64-bit mask, every jump the
// grid allows between pads, and the symmetries of the grid that map the pond onto itself.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/cells.h"
#include "game/jump.h"

using TMask = std::uint64_t;  // one bit per pad: set while a frog sits there

struct TMaskJump {
  TMask origin, middle, landing;
  TJump cells;
  bool LegalIn(TMask position) const {
    return (position & origin) && (position & middle) && !(position & landing);
  }
  TMask Apply(TMask position) const { return position ^ (origin | middle | landing); }
};

class TPondGraph {
 public:
  // Pads are the cells holding cellEmpty or cellFrog (codes 3 and above never take a frog).
  // Symmetries are kept only when they also fix `fixedCell`. Throws std::invalid_argument for
  // more than 64 pads.
  TPondGraph(const TBoard& board, std::optional<int> fixedCell);

  bool IsPad(int cell) const { return OnGrid(cell) && bitOf_[cell] >= 0; }
  TMask Bit(int cell) const { return TMask{1} << bitOf_[cell]; }
  int PadCount() const { return static_cast<int>(pads_.size()); }
  int CellOfBit(int bit) const { return pads_[bit]; }
  TMask FrogsOf(const TBoard& board) const;
  // Orthogonal neighbour pads of the pad with the given bit.
  TMask NeighboursOf(int bit) const { return neighbours_[bit]; }

  // Every jump between pads, by origin in CellIndex order and then up, right, down, left.
  const std::vector<TMaskJump>& Jumps() const { return jumps_; }
  // The smallest image of a position under the pond's symmetries: one key for all of them.
  TMask Canonical(TMask position) const;
  int SymmetryCount() const { return static_cast<int>(symmetries_.size()) + 1; }

 private:
  // A permutation of the pads, applied a byte of the mask at a time through tables.
  struct TSymmetry {
    std::array<std::array<TMask, 256>, 8> byByte{};
    TMask Apply(TMask mask) const;
  };

  void FindJumps();
  void FindSymmetries(std::optional<int> fixedCell);

  std::array<int, BoardCells> bitOf_;
  std::vector<int> pads_;
  std::vector<TMask> neighbours_;
  std::vector<TMaskJump> jumps_;
  std::vector<TSymmetry> symmetries_;  // besides the identity
};
