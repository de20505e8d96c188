/*
 * Works out once, from a layout, everything the solver asks about jumps, symmetries and
 * invariants, so that later questions are mostly mask operations. The constructor's steps build on
 * each other: pads give the jump origins and lines, and both feed the symmetry tables. Positions
 * are then compared through their images under a symmetry group, and ruled out by their parity
 * class or by counting groups of frogs that cannot interact. The query methods are const and
 * change nothing here.
 */
#include "game/solver/solver_board.h"

#include <algorithm>
#include <stdexcept>

namespace {
// The eight turns and mirrors of the 11 x 11 grid about its centre cell.
int Transform(int kind, int cell) {
  const int r = RowOf(cell), c = ColOf(cell), last = BoardSide - 1;
  switch (kind) {
    case 0: return CellIndex(r, c);
    case 1: return CellIndex(c, last - r);
    case 2: return CellIndex(last - r, last - c);
    case 3: return CellIndex(last - c, r);
    case 4: return CellIndex(r, last - c);
    case 5: return CellIndex(last - r, c);
    case 6: return CellIndex(c, r);
    default: return CellIndex(last - c, last - r);
  }
}

// A class triple (frogs per residue, each mod 2) with all three bits flipped by every jump:
// keep one of the pair {bits, ~bits} so the value itself is invariant.
int NormalisedParity(int bits) { return (bits & 1) ? bits : (~bits & 7); }

// The three cells of a jump follow each other along a row or column, so one falls in each class
// and all three bits flip. Counts 2, 1, 4 give 010, normalised to 101, the same value as after a
// jump.
int ParityOf(TFrogMask frogs, const std::array<TFrogMask, 3>& classes) {
  int bits = 0;
  for (int i = 0; i < 3; ++i) bits |= (CountBits(frogs & classes[i]) & 1) << i;
  return NormalisedParity(bits);
}
}  // namespace

TSolverBoard::TSolverBoard(const TBoard& board) {
  for (int cell = 0; cell < BoardCells; ++cell)
    if (board[cell] == cellEmpty || board[cell] == cellFrog) pads_ |= CellBit(cell);
  for (int dir = 0; dir < Directions; ++dir)
    ForEachCell(pads_, [&](int origin) {
      // Plain index arithmetic can run past an edge: from column 10, two steps right is column 1
      // of the next row. So a line counts only when JumpMiddle yields a middle.
      const int landing = origin + 2 * Steps[dir];
      const std::optional<int> middle = JumpMiddle(origin, landing);
      if (middle && IsPad(*middle) && IsPad(landing)) {
        origins_[dir] |= CellBit(origin);
        lines_.push_back({origin, *middle, landing});
      }
    });
  // Kind 0 maps every cell to itself and so always passes the test below; that puts the identity
  // at index 0, where ImagesOf skips the mapping.
  for (int kind = 0; kind < 8; ++kind) {
    TSymmetry symmetry;
    TFrogMask image = 0;
    for (int cell = 0; cell < BoardCells; ++cell) {
      symmetry.cellTo[cell] = Transform(kind, cell);
      if (pads_ & CellBit(cell)) image |= CellBit(symmetry.cellTo[cell]);
    }
    if (image != pads_) continue;
    // Apply maps a mask with one lookup per byte: value 5 in byte 1 stands for cells 8 and 10, and
    // its entry holds both their images. Bits beyond the last cell are ignored.
    for (int byte = 0; byte < 16; ++byte)
      for (int value = 0; value < 256; ++value)
        for (int bit = 0; bit < 8; ++bit)
          if (const int cell = byte * 8 + bit; (value >> bit & 1) && cell < BoardCells)
            symmetry.byByte[byte][value] |= CellBit(symmetry.cellTo[cell]);
    for (int dir = 0; dir < Directions; ++dir)
      ForEachCell(origins_[dir], [&](int origin) {
        // AfterJump xors this mask into an image. Origins outside origins_ keep an empty mask, so
        // such a jump would leave the images unchanged.
        for (int k = 0; k < 3; ++k) symmetry.jumpImage[dir][origin] |= CellBit(symmetry.cellTo[origin + k * Steps[dir]]);
      });
    symmetries_.push_back(symmetry);
  }
  for (int cell = 0; cell < BoardCells; ++cell) {
    sumClass_[(RowOf(cell) + ColOf(cell)) % 3] |= CellBit(cell);
    // Adding a multiple of 3 keeps the remainder from going negative: row 0, column 10 gives 23 %
    // 3 = 2.
    differenceClass_[(RowOf(cell) - ColOf(cell) + 3 * BoardSide) % 3] |= CellBit(cell);
  }
}

TFrogMask TSolverBoard::FrogsOf(const TBoard& board) const {
  TFrogMask frogs = 0;
  for (int cell = 0; cell < BoardCells; ++cell)
    if (board[cell] == cellFrog) frogs |= CellBit(cell);
  return frogs;
}

bool TSolverBoard::CanJump(TFrogMask frogs) const {
  for (int dir = 0; dir < Directions; ++dir)
    if (JumpOrigins(frogs, dir)) return true;
  return false;
}

TFrogMask TSolverBoard::TSymmetry::Apply(TFrogMask mask) const {
  TFrogMask image = 0;
  for (int byte = 0; byte < 16 && mask; ++byte, mask >>= 8) image |= byByte[byte][static_cast<unsigned>(mask & 0xFF)];
  return image;
}

// The identity fixes every cell, so the group is never empty and starts with index 0.
TSymmetryGroup TSolverBoard::SymmetriesFixing(std::optional<int> fixedCell) const {
  TSymmetryGroup group;
  for (int i = 0; i < static_cast<int>(symmetries_.size()); ++i)
    if (!fixedCell || symmetries_[i].cellTo[*fixedCell] == *fixedCell) group.push_back(i);
  return group;
}

TSymmetricImages TSolverBoard::ImagesOf(TFrogMask frogs, const TSymmetryGroup& group) const {
  TSymmetricImages images;
  if (group.empty() || group.size() > images.of.size()) throw std::logic_error("not a group of the grid's symmetries");
  for (int i : group) images.of[images.count++] = i == 0 ? frogs : symmetries_[i].Apply(frogs);
  return images;
}

int TSolverBoard::PositionClass(TFrogMask frogs) const {
  return ParityOf(frogs, sumClass_) | ParityOf(frogs, differenceClass_) << 3;
}

// Compares the position with a lone frog on each pad. This is necessary, not sufficient: a pad
// returned may still be out of reach. Without frogs both parities are 7, while a lone frog gives
// 1, 5 or 3, so the result is empty.
TFrogMask TSolverBoard::FinishCells(TFrogMask frogs) const {
  const int wanted = PositionClass(frogs);
  TFrogMask cells = 0;
  ForEachCell(pads_, [&](int cell) {
    if (PositionClass(CellBit(cell)) == wanted) cells |= CellBit(cell);
  });
  return cells;
}

int TSolverBoard::SeparateGroups(TFrogMask frogs) const {
  // Cells that may ever hold a frog: a frog can only land where two such cells lead.
  TFrogMask reachable = frogs;
  // Repeats until a round adds nothing. Cells are only ever added, as if frogs never left, so the
  // set can be too large but never too small, which keeps the group count a lower bound.
  for (TFrogMask before = 0; before != reachable;) {
    before = reachable;
    for (int dir = 0; dir < Directions; ++dir) {
      const int step = Steps[dir];
      const TFrogMask origins = reachable & ShiftCells(reachable, -step) & origins_[dir];
      reachable |= ShiftCells(origins, 2 * step);
    }
  }
  std::array<TFrogMask, Directions> usable{};  // origins of the jumps that may ever happen
  for (int dir = 0; dir < Directions; ++dir)
    usable[dir] = reachable & ShiftCells(reachable, -Steps[dir]) & origins_[dir];
  int groups = 0;
  for (TFrogMask left = frogs; left; ++groups) {
    TFrogMask group = CellBit(LowestCell(left));
    for (TFrogMask before = 0; before != group;) {
      before = group;
      for (int dir = 0; dir < Directions; ++dir) {
        const int step = Steps[dir];
        // A usable jump with its origin, middle or landing in the group pulls in all three cells.
        // A frog that no such jump touches stays a group of its own.
        const TFrogMask touching =
            usable[dir] & (group | ShiftCells(group, -step) | ShiftCells(group, -2 * step));
        group |= touching | ShiftCells(touching, step) | ShiftCells(touching, 2 * step);
      }
    }
    left &= ~group;
  }
  return groups;
}
