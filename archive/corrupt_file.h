#pragma once
// The exception for damaged archive data.
#include <stdexcept>

class ECorruptFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
