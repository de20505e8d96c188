#pragma once
// A file descriptor that is closed once, and the error raised for a failed file step.
#include <sys/types.h>

#include <filesystem>
#include <utility>

#include "game/in_out_error.h"

// Raises EInOutError for errno `err` of a step on `name`; a missing folder on the way to the
// name counts as an invalid name, a missing file in an existing folder as "File not found".
[[noreturn]] void RaiseFileError(int err, const std::filesystem::path& name, TFileDirection direction);

// open(2), tried again when a signal interrupts it.
int OpenRetrying(const char* path, int flags, mode_t mode = 0);

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd = -1) : fd_(fd) {}
  TFileDescriptor(TFileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
  ~TFileDescriptor();

  int Get() const { return fd_; }
  // Closes now and returns close's result (errno set on failure; an interrupted close counts as done);
  // the destructor then does nothing.
  int Close();
  // Gives the descriptor up to the caller, who closes it from now on.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};
