#pragma once
// The system calls a Save makes after creating its new file, as a seam: tests put failing
// ones in to see that a broken Save leaves the player's old file whole.
#include <sys/types.h>

#include <cstddef>
#include <functional>

struct TFileCalls {
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(const char* from, const char* to)> rename;
};

// The real ones: ::write, ::fsync, ::rename.
const TFileCalls& SystemFileCalls();
