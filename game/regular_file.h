#pragma once
// Opening a file the game reads without ever waiting: a pipe, device or folder put where a file
// should be is refused at once instead of blocking start-up, and a file is read only up to a bound.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/posix_file.h"

struct TRegularFile {
  TFileDescriptor Fd;  // the open file; -1 when it could not be opened or is no regular file
  int Error = 0;       // errno of a failed open (ENOENT: nothing there)
  bool NotRegular = false;  // the name is a folder, pipe, device or socket
  bool Folder = false;      // ... and of these a folder
  std::uint64_t Size = 0;   // the file's size when it was opened
  bool IsOpen() const { return Fd.Get() >= 0; }
};

// Opens `name` read-only with O_NONBLOCK (so the open itself cannot wait on a pipe or device),
// keeps it only when fstat says it is a regular file, then reads it as an ordinary blocking file.
TRegularFile OpenRegularFile(const std::filesystem::path& name);

// Reads from `fd` until its end or `maxBytes` + 1 bytes (enough to tell that a file is larger),
// tried again when a signal interrupts. False with errno set when a read fails.
bool ReadAtMost(int fd, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);
