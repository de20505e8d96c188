#pragma once
// Ponds and a plain reference search shared by the solver's tests.
#include <set>

#include "game/can_move.h"
#include "game/layouts.h"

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
