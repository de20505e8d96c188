#include "game/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
bool FolderExists(const std::filesystem::path& folder) {
  struct stat st {};
  return ::stat(folder.empty() ? "." : folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

void RaiseFileError(int err, const std::filesystem::path& name, TFileDirection direction) {
  if (err == ENOENT && (name.empty() || !FolderExists(name.parent_path())))
    throw EInOutError(ioInvalidFilename);
  throw EInOutError(InOutCodeForErrno(err, direction));
}

int OpenRetrying(const char* path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

TFileDescriptor::~TFileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int TFileDescriptor::Close() {
  const int fd = fd_;
  fd_ = -1;
  // An interrupted close has closed the descriptor all the same; closing again could hit another file.
  return ::close(fd) == 0 || errno == EINTR ? 0 : -1;
}
