#pragma once
// How mst reads its inputs: regular files only, opened without blocking (a pipe or a device is refused
// at once instead of waiting on it), and never more bytes than a limit, so memory stays bounded.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// An input that is no regular file, cannot be read, or holds more than the limit; the message names it.
class EInputFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An input above the limit.
class EInputTooLarge : public EInputFileError {
 public:
  using EInputFileError::EInputFileError;
};

// The whole content of the regular file `name`, at most maxBytes of it; raises EInputFileError.
std::vector<std::uint8_t> ReadInputFile(const std::string& name, std::int64_t maxBytes);
