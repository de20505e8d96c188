#include "game/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

TRegularFile OpenRegularFile(const std::filesystem::path& name) {
  TRegularFile file;
  TFileDescriptor fd(OpenRetrying(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    file.Error = errno;
    return file;
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) {
    file.Error = errno;
    return file;
  }
  if (!S_ISREG(st.st_mode)) {
    file.NotRegular = true;
    file.Folder = S_ISDIR(st.st_mode);
    return file;
  }
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
  file.Size = static_cast<std::uint64_t>(st.st_size);
  file.Fd = std::move(fd);
  return file;
}

bool ReadAtMost(int fd, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
  constexpr std::size_t Piece = 65536;
  bytes.clear();
  const std::size_t limit = maxBytes + 1;
  while (bytes.size() < limit) {
    const std::size_t before = bytes.size();
    bytes.resize(before + std::min(Piece, limit - before));
    const ssize_t n = ::read(fd, bytes.data() + before, bytes.size() - before);
    if (n < 0 && errno == EINTR) {
      bytes.resize(before);
      continue;
    }
    if (n < 0) {
      const int err = errno;
      bytes.resize(before);
      errno = err;
      return false;
    }
    bytes.resize(before + static_cast<std::size_t>(n));
    if (n == 0) break;
  }
  return true;
}
