#pragma once
// The boards as drawn: the 9 x 9 middle of the grid (the border ring around it is water),
// their names and their targets, in the order of the "Pályák" menu.
#include <array>
#include <optional>
#include <span>

#include "game/board_kind.h"

struct TBoardDesign {
  const char* File;
  const char* HungarianName;
  const char* EnglishName;
  // Rows 1..9 of the grid, columns 1..9: ' ' water, '.' pad without a frog, 'o' frog.
  std::array<const char*, 9> Middle;
  // The last frog's cell (row, col on the grid): the centre pad (5, 5) unless one frog can never
  // end there, which the generator then proves.
  std::array<int, 2> Target;
  // A classic board drawn full of frogs: the pad emptied for the start (row, col on the grid).
  std::optional<std::array<int, 2>> StartHole;
  // A triangular board is drawn on its axial grid: row r of a triangle holds the pads 0..r.
  TBoardKind Kind = TBoardKind::Square;
};

std::span<const TBoardDesign> BoardDesigns();
// Boards of the other kinds, made and proved like the shipped ones but not in the menu (yet):
// the 15-hole triangle, the triangle of 21 and the English board with diagonals.
std::span<const TBoardDesign> BoardDesignsOfOtherKinds();
