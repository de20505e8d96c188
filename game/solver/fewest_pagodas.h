#pragma once
// Pagodas that bound how few frogs play can leave. A finish of at most k frogs weighs at least
// the k lightest pads together (only those of negative weight count: fewer frogs may be left),
// and no jump raises the weight; so frogs that weigh less than that can never be played down to
// k frogs, nor can any position that follows from them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/solver/pagoda_pool.h"
#include "game/solver/pagoda_proof.h"

struct TFewestPagoda {
  TPagoda weight{};
  std::vector<std::int32_t> lightest;  // [k]: the least that at most k pads weigh together

  TFewestPagoda(const TSolverBoard& board, const TPagoda& pagoda);
  // True when these frogs can never be played down to `most` frogs.
  bool RulesOut(TFrogMask frogs, int most) const {
    return WeightOf(weight, frogs) < lightest[std::min<std::size_t>(static_cast<std::size_t>(most), lightest.size() - 1)];
  }
};

// The program that finds such a pagoda for a position and a count, for one board.
class TFewestPagodaProgram {
 public:
  explicit TFewestPagodaProgram(const TSolverBoard& board);

  // A pagoda proving `frogs` never end as `most` frogs or fewer, when the program finds one.
  std::optional<TFewestPagoda> Prove(TFrogMask frogs, int most);

 private:
  const TSolverBoard& board_;
  TPagodaSimplex simplex_;
};

// Fewest-frogs pagodas found so far, kept for every later position of the board.
using TFewestPagodaPool = TKeptPagodas<TFewestPagoda>;
