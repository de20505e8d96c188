#pragma once
// What one board's solver keeps for proving dead ends: the pagodas found so far (per pad, and
// for the fewest frogs), the programs that make them to measure, and the whole-number proof.
#include "game/solver/fewest_pagodas.h"
#include "game/solver/integer_proof.h"
#include "game/solver/pagoda_pool.h"
#include "game/solver/pagoda_proof.h"

struct TDeadEndProofs {
  explicit TDeadEndProofs(const TSolverBoard& board) : pagodaProgram(board), integers(board), fewestProgram(board) {}

  TPagodaPools pagodas;  // per pad
  TPagodaProgram pagodaProgram;
  TIntegerProof integers;
  TFewestPagodaPool fewestPagodas;
  TFewestPagodaProgram fewestProgram;
};
