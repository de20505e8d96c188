#pragma once
// The eight turns and mirror images of the grid about its centre cell: two boards that are images
// of each other play alike, so the shipped boards are all different under them.
#include "game/cells.h"

inline constexpr int GridSymmetries = 8;

// The board turned and mirrored by symmetry 0..7 (0 leaves it as it is).
TBoard BoardImage(const TBoard& board, int symmetry);
// Whether b is a or one of its turns or mirror images.
bool IsImageOf(const TBoard& a, const TBoard& b);
