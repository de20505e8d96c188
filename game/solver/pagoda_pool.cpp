/*
 * Remembers weight functions that refuted earlier positions, tries them front to back and moves a
 * successful one first, so a full pool drops from the stale end.
 */
#include "game/solver/pagoda_pool.h"

#include <algorithm>

bool TPagodaPool::Refutes(TFrogMask frogs, int cell) {
  for (auto at = pagodas_.begin(); at != pagodas_.end(); ++at)
    if (WeightOf(*at, frogs) < (*at)[cell]) {
      std::rotate(pagodas_.begin(), at, at + 1);
      return true;
    }
  return false;
}

void TPagodaPool::Keep(const TPagoda& pagoda) {
  if (pagodas_.size() == MostKept) pagodas_.pop_back();
  pagodas_.insert(pagodas_.begin(), pagoda);
}
