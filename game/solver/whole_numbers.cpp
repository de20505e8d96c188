/*
 * Finds a multiplier that makes a list of fractions whole, by trying denominators upwards and
 * merging them.
 */
#include "game/solver/whole_numbers.h"

#include <cmath>
#include <numeric>

namespace {
constexpr std::int64_t MostDenominator = 1 << 20;  // sums of whole weights stay far from overflowing
constexpr int MostOwnDenominator = 1024;

int OwnDenominator(double x) {
  for (int q = 1; q <= MostOwnDenominator; ++q)
    if (std::abs(x * q - std::round(x * q)) < 1e-6) return q;
  return 0;
}
}  // namespace

std::int64_t CommonDenominator(const std::vector<double>& values) {
  std::int64_t denominator = 1;
  for (double x : values) {
    const int own = OwnDenominator(x);
    if (!own) return MostDenominator;
    // Values 0.5 and 0.75 bring 2 and 4, giving 4. The early return keeps the multiple below 1 <<
    // 20, so the next lcm cannot overflow.
    denominator = std::lcm(denominator, std::int64_t{own});
    if (denominator >= MostDenominator) return MostDenominator;
  }
  return denominator;
}
