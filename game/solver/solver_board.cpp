#include "game/solver/solver_board.h"

#include <algorithm>
#include <utility>
#include <stdexcept>

namespace {
// The eight turns and mirrors of the 11 x 11 grid about its centre cell (they keep diagonals too).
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

// The twelve turns and mirrors of the triangular lattice, on a step (dRow, dCol) from a fixed
// cell: `turns` times a sixth of a turn, (dRow, dCol) -> (dCol, dCol - dRow), after the mirror
// (dRow, dCol) -> (dCol, dRow) when `mirrored`. Both map the six directions onto themselves.
TGridStep TurnOnLattice(TGridStep step, int turns, bool mirrored) {
  if (mirrored) step = {step.dCol, step.dRow};
  for (int k = 0; k < turns; ++k) step = {step.dCol, step.dCol - step.dRow};
  return step;
}

// The lattice's symmetries that map the pads onto themselves: each of the twelve, moved so the
// pads' first cell (row first, then column) goes where the pads' first image lands. A cell whose
// image leaves the grid maps to -1.
std::vector<std::array<int, BoardCells>> TriangularSymmetries(TFrogMask pads) {
  std::vector<std::array<int, BoardCells>> found;
  if (!pads) {  // no pads: the identity alone
    std::array<int, BoardCells>& identity = found.emplace_back();
    for (int cell = 0; cell < BoardCells; ++cell) identity[cell] = cell;
    return found;
  }
  const int first = LowestCell(pads);
  for (int turns = 0; turns < 6; ++turns)
    for (const bool mirrored : {false, true}) {
      std::optional<TGridStep> firstImage;
      ForEachCell(pads, [&](int cell) {
        const TGridStep image = TurnOnLattice({RowOf(cell), ColOf(cell)}, turns, mirrored);
        if (!firstImage || std::pair(image.dRow, image.dCol) < std::pair(firstImage->dRow, firstImage->dCol))
          firstImage = image;
      });
      const int shiftRow = RowOf(first) - firstImage->dRow, shiftCol = ColOf(first) - firstImage->dCol;
      std::array<int, BoardCells> cellTo{};
      TFrogMask image = 0;
      for (int cell = 0; cell < BoardCells; ++cell) {
        const TGridStep to = TurnOnLattice({RowOf(cell), ColOf(cell)}, turns, mirrored);
        const int row = to.dRow + shiftRow, col = to.dCol + shiftCol;
        const bool onGrid = row >= 0 && row < BoardSide && col >= 0 && col < BoardSide;
        cellTo[cell] = onGrid ? CellIndex(row, col) : -1;
        if ((pads & CellBit(cell)) && onGrid) image |= CellBit(cellTo[cell]);
      }
      if (image == pads) found.push_back(cellTo);
    }
  return found;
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

TSolverBoard::TSolverBoard(const TBoard& board, TBoardKind kind) : kind_(kind), pads_(PadsOf(board)) {
  for (const TGridStep step : JumpDirections(kind)) steps_[directions_++] = step.Offset();
  for (int dir = 0; dir < directions_; ++dir)
    ForEachCell(pads_, [&](int origin) {
      const int landing = origin + 2 * steps_[dir];
      const std::optional<int> middle = JumpMiddle(origin, landing, kind);
      if (middle && IsPad(*middle) && IsPad(landing)) {
        origins_[dir] |= CellBit(origin);
        lines_.push_back({origin, *middle, landing});
      }
    });
  if (kind == TBoardKind::Triangular) {
    for (const std::array<int, BoardCells>& cellTo : TriangularSymmetries(pads_)) AddSymmetry(cellTo);
  } else {
    for (int turn = 0; turn < 8; ++turn) {
      std::array<int, BoardCells> cellTo{};
      TFrogMask image = 0;
      for (int cell = 0; cell < BoardCells; ++cell) {
        cellTo[cell] = Transform(turn, cell);
        if (pads_ & CellBit(cell)) image |= CellBit(cellTo[cell]);
      }
      if (image == pads_) AddSymmetry(cellTo);
    }
  }
  for (int cell = 0; cell < BoardCells; ++cell) {
    sumClass_[(RowOf(cell) + ColOf(cell)) % 3] |= CellBit(cell);
    differenceClass_[(RowOf(cell) - ColOf(cell) + 3 * BoardSide) % 3] |= CellBit(cell);
    parityClass_[RowOf(cell) % 2 * 2 + ColOf(cell) % 2] |= CellBit(cell);
  }
}

TFrogMask TSolverBoard::PadsOf(const TBoard& board) {
  TFrogMask pads = 0;
  for (int cell = 0; cell < BoardCells; ++cell)
    if (board[cell] == cellEmpty || board[cell] == cellFrog) pads |= CellBit(cell);
  return pads;
}

// One symmetry that maps the pads onto themselves, with its tables.
void TSolverBoard::AddSymmetry(const std::array<int, BoardCells>& cellTo) {
  TSymmetry& symmetry = symmetries_.emplace_back();
  symmetry.cellTo = cellTo;
  for (int byte = 0; byte < 16; ++byte)
    for (int value = 0; value < 256; ++value)
      for (int bit = 0; bit < 8; ++bit)
        if (const int cell = byte * 8 + bit; (value >> bit & 1) && cell < BoardCells && (pads_ & CellBit(cell)))
          symmetry.byByte[byte][value] |= CellBit(symmetry.cellTo[cell]);
  for (int dir = 0; dir < directions_; ++dir)
    ForEachCell(origins_[dir], [&](int origin) {
      for (int k = 0; k < 3; ++k) symmetry.jumpImage[dir][origin] |= CellBit(symmetry.cellTo[origin + k * steps_[dir]]);
    });
}

int TSolverBoard::SquaredDistance(int a, int b) const {
  const int dr = RowOf(b) - RowOf(a), dc = ColOf(b) - ColOf(a);
  // On the triangular lattice (1, 1) is one step long, like (1, 0) and (0, 1).
  return kind_ == TBoardKind::Triangular ? dr * dr + dc * dc - dr * dc : dr * dr + dc * dc;
}

TFrogMask TSolverBoard::FrogsOf(const TBoard& board) const {
  TFrogMask frogs = 0;
  for (int cell = 0; cell < BoardCells; ++cell)
    if (board[cell] == cellFrog) frogs |= CellBit(cell);
  return frogs;
}

bool TSolverBoard::CanJump(TFrogMask frogs) const {
  for (int dir = 0; dir < directions_; ++dir)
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
  switch (kind_) {
    case TBoardKind::Square: return ParityOf(frogs, sumClass_) | ParityOf(frogs, differenceClass_) << 3;
    case TBoardKind::Triangular: return ParityOf(frogs, sumClass_);
    default: return 0;
  }
}

TFrogMask TSolverBoard::FinishCells(TFrogMask frogs) const {
  const int wanted = PositionClass(frogs);
  TFrogMask cells = 0;
  ForEachCell(pads_, [&](int cell) {
    if (PositionClass(CellBit(cell)) == wanted) cells |= CellBit(cell);
  });
  if (kind_ != TBoardKind::Square) {
    TFrogMask kept = 0;
    for (const TFrogMask parity : parityClass_)
      if (frogs & parity) kept |= parity;
    cells &= kept;
  }
  return cells;
}

int TSolverBoard::SeparateGroups(TFrogMask frogs) const {
  // Cells that may ever hold a frog: a frog can only land where two such cells lead.
  TFrogMask reachable = frogs;
  for (TFrogMask before = 0; before != reachable;) {
    before = reachable;
    for (int dir = 0; dir < directions_; ++dir) {
      const int step = steps_[dir];
      const TFrogMask origins = reachable & ShiftCells(reachable, -step) & origins_[dir];
      reachable |= ShiftCells(origins, 2 * step);
    }
  }
  std::array<TFrogMask, MostJumpDirections> usable{};  // origins of the jumps that may ever happen
  for (int dir = 0; dir < directions_; ++dir)
    usable[dir] = reachable & ShiftCells(reachable, -steps_[dir]) & origins_[dir];
  int groups = 0;
  for (TFrogMask left = frogs; left; ++groups) {
    TFrogMask group = CellBit(LowestCell(left));
    for (TFrogMask before = 0; before != group;) {
      before = group;
      for (int dir = 0; dir < directions_; ++dir) {
        const int step = steps_[dir];
        const TFrogMask touching =
            usable[dir] & (group | ShiftCells(group, -step) | ShiftCells(group, -2 * step));
        group |= touching | ShiftCells(touching, step) | ShiftCells(touching, 2 * step);
      }
    }
    left &= ~group;
  }
  return groups;
}
