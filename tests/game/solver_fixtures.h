#pragma once
// Ponds and a plain reference search shared by the solver's tests.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "game/can_move.h"
#include "game/layouts.h"
#include "game/solver/frog_mask.h"

// Plain backtracking over every jump, no symmetry, no pruning: whether one frog can end on
// `finishCell`. `failed` remembers the positions that cannot.
inline bool ClearsToCell(const TBoard& board, int finishCell, std::set<TBoard>& failed) {
  if (CountFrogs(board) == 1) return board[finishCell] == cellFrog;
  if (failed.contains(board)) return false;
  for (const TJump& jump : LegalJumps(board)) {
    TBoard after = board;
    ApplyJump(after, jump);
    if (ClearsToCell(after, finishCell, failed)) return true;
  }
  failed.insert(board);
  return false;
}

// Plain backtracking over every jump, no symmetry, no pruning: the fewest frogs any play
// leaves.
inline int FewestByBacktracking(const TBoard& board, std::map<TBoard, int>& known) {
  if (const auto it = known.find(board); it != known.end()) return it->second;
  int fewest = CountFrogs(board);
  for (const TJump& jump : LegalJumps(board)) {
    TBoard after = board;
    ApplyJump(after, jump);
    fewest = std::min(fewest, FewestByBacktracking(after, known));
  }
  return known[board] = fewest;
}

// The 33-pad cross of three-pad-wide arms, centre empty.
inline TBoard ThirtyThreePadCross() {
  TBoard board;
  board.fill(cellWater);
  for (int row = 2; row <= 8; ++row)
    for (int col = 2; col <= 8; ++col)
      if ((row >= 4 && row <= 6) || (col >= 4 && col <= 6)) board[CellIndex(row, col)] = cellFrog;
  board[CellIndex(5, 5)] = cellEmpty;
  return board;
}

// A position from seeded random play on `layout`, taken once no more than `most` frogs are left.
inline TBoard RandomPlay(const TBoard& layout, int most, std::mt19937& rng) {
  TBoard board = layout;
  for (std::vector<TJump> legal = LegalJumps(board); !legal.empty() && CountFrogs(board) > most;
       legal = LegalJumps(board))
    ApplyJump(board, legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)]);
  return board;
}

// The frogs drawn as 11 rows of text, 'o' for a frog.
inline TFrogMask FrogsFromRows(const char* const (&rows)[BoardSide]) {
  TFrogMask frogs = 0;
  for (int row = 0; row < BoardSide; ++row)
    for (int col = 0; col < BoardSide; ++col)
      if (rows[row][col] == 'o') frogs |= CellBit(CellIndex(row, col));
  return frogs;
}

// Early in a game on the plus pond: dead, though no pagoda shows it for every pad a lone frog
// could finish on, and the one for (2,5) has weights in 63rds.
inline const char* const PlusPondDeadEnd[BoardSide] = {
    "           ",
    "    ooo    ",
    "    o.o    ",
    "    o.o    ",
    " ooooo..oo ",
    " ooo....oo ",
    " ooo.oo..o ",
    "    o.o    ",
    "    .oo    ",
    "    ooo    ",
    "           ",
};
