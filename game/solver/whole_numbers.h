#pragma once
// Turning a linear program's answer into whole numbers: its vertices have rational values of
// modest denominators, so each value's own smallest one is found and their least common multiple
// makes every value whole. A proof built on the result is checked in whole numbers before use.
#include <cstdint>
#include <vector>

// The least common multiple of the values' own denominators, or a fine fixed one when some value
// has none small enough (the whole numbers are then only close).
std::int64_t CommonDenominator(const std::vector<double>& values);
