#include "tools/solver/pond_graph.h"

#include <algorithm>
#include <stdexcept>

namespace {
// The grid's turns and mirrors about its centre cell (5, 5); number 0 is the identity.
constexpr int GridSymmetries = 8;
int TransformCell(int cell, int which) {
  static constexpr int matrix[GridSymmetries][4] = {{1, 0, 0, 1},  {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0},
                                                    {1, 0, 0, -1}, {-1, 0, 0, 1}, {0, 1, 1, 0},   {0, -1, -1, 0}};
  const int r = RowOf(cell) - 5, c = ColOf(cell) - 5;
  const int* m = matrix[which];
  return CellIndex(5 + m[0] * r + m[1] * c, 5 + m[2] * r + m[3] * c);
}
}  // namespace

TPondGraph::TPondGraph(const TBoard& board, std::optional<int> fixedCell) {
  bitOf_.fill(-1);
  for (int cell = 0; cell < BoardCells; ++cell) {
    if (board[cell] != cellEmpty && board[cell] != cellFrog) continue;
    if (pads_.size() == 64) throw std::invalid_argument("the solver handles ponds of at most 64 pads");
    bitOf_[cell] = static_cast<int>(pads_.size());
    pads_.push_back(cell);
  }
  for (int cell : pads_) {
    TMask around = 0;
    for (int next : {cell - BoardSide, cell + 1, cell + BoardSide, cell - 1})
      if (IsPad(next) && (RowOf(next) == RowOf(cell) || ColOf(next) == ColOf(cell))) around |= Bit(next);
    neighbours_.push_back(around);
  }
  FindJumps();
  FindSymmetries(fixedCell);
}

TMask TPondGraph::FrogsOf(const TBoard& board) const {
  TMask frogs = 0;
  for (int cell : pads_)
    if (board[cell] == cellFrog) frogs |= Bit(cell);
  return frogs;
}

// The geometry comes from the game's jump rule; during a search a jump is legal while its
// origin and middle hold frogs and its landing pad is empty, as the rule asks.
void TPondGraph::FindJumps() {
  for (int d : pads_)
    for (int t : {d - 2 * BoardSide, d + 2, d + 2 * BoardSide, d - 2})
      if (const std::optional<int> m = JumpMiddle(d, t); m && IsPad(*m) && IsPad(t))
        jumps_.push_back({Bit(d), Bit(*m), Bit(t), TJump{d, *m, t}});
}

void TPondGraph::FindSymmetries(std::optional<int> fixedCell) {
  for (int which = 1; which < GridSymmetries; ++which) {
    if (fixedCell && TransformCell(*fixedCell, which) != *fixedCell) continue;
    std::vector<int> image;
    for (int cell : pads_) {
      const int moved = TransformCell(cell, which);
      if (!IsPad(moved)) break;
      image.push_back(bitOf_[moved]);
    }
    if (image.size() != pads_.size()) continue;
    TSymmetry symmetry;
    for (std::size_t pad = 0; pad < image.size(); ++pad)
      for (int value = 0; value < 256; ++value)
        if (value >> (pad % 8) & 1) symmetry.byByte[pad / 8][value] |= TMask{1} << image[pad];
    symmetries_.push_back(symmetry);
  }
}

TMask TPondGraph::TSymmetry::Apply(TMask mask) const {
  TMask image = 0;
  for (int byte = 0; byte < 8; ++byte) image |= byByte[byte][(mask >> (8 * byte)) & 0xFF];
  return image;
}

TMask TPondGraph::Canonical(TMask position) const {
  TMask smallest = position;
  for (const TSymmetry& symmetry : symmetries_) smallest = std::min(smallest, symmetry.Apply(position));
  return smallest;
}
