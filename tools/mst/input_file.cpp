#include "tools/mst/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : fd_(fd) {}
  ~TFileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void Raise(const std::string& name, const std::string& why) { throw EInputFileError(name + ": " + why); }

[[noreturn]] void RaiseTooLarge(const std::string& name, std::int64_t maxBytes) {
  throw EInputTooLarge(name + ": holds more than the limit of " + std::to_string(maxBytes) + " bytes");
}

std::string WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

}  // namespace

std::vector<std::uint8_t> ReadInputFile(const std::string& name, std::int64_t maxBytes) {
  // O_NONBLOCK: opening a pipe with no writer returns at once, and so it is refused below, not waited on.
  const TFileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) Raise(name, std::strerror(errno));
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) Raise(name, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) Raise(name, "is " + WhatItIs(info.st_mode) + "; only regular files are read");
  if (info.st_size > maxBytes) RaiseTooLarge(name, maxBytes);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  // Read to the end, not only to the size fstat gave: some files (under /proc) say 0 and hold more.
  std::uint8_t piece[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Raise(name, std::strerror(errno));
    if (n == 0) break;
    if (static_cast<std::int64_t>(bytes.size()) + n > maxBytes) RaiseTooLarge(name, maxBytes);
    bytes.insert(bytes.end(), piece, piece + n);
  }
  return bytes;
}
