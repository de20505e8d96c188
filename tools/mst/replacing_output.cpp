#include "tools/mst/replacing_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void RaiseSystemError(const char* verb, const std::string& name, int err) {
  throw EStreamError("Cannot " + std::string(verb) + " file \"" + name + "\". " + std::strerror(err));
}

// The file a name stands for: a link is followed, so that the link itself survives the replacement.
std::string ResolveLinks(const std::string& name) {
  std::error_code ignored;
  if (!fs::is_symlink(name, ignored)) return name;
  const fs::path resolved = fs::weakly_canonical(name, ignored);
  return resolved.empty() ? name : resolved.string();
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs) {
  struct stat out {};
  if (::stat(output.c_str(), &out) != 0) return;
  for (const std::string& input : inputs) {
    struct stat in {};
    if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
      throw ESameFileError(output + ": is the same file as the input " + input + "; nothing was written");
  }
}

TReplacingOutput::TReplacingOutput(const std::string& target) : target_(ResolveLinks(target)) {
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) throw EFOpenError("Cannot create file \"" + target + "\". Is a directory");
  if (exists && !S_ISREG(old.st_mode)) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) RaiseSystemError("open", target, errno);
    return;
  }
  const fs::path path(target_);
  std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) RaiseSystemError("create", target, errno);
  temporary_ = pattern;
  ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
  if (exists) {
    // Only an administrator can give the new file the old owner; anyone else keeps it as their own.
    [[maybe_unused]] const int ownerKept = ::fchown(fd_, old.st_uid, old.st_gid);
  }
  if (::fchmod(fd_, exists ? old.st_mode & 07777 : 0666 & ~CurrentUmask()) != 0) RaiseSystemError("create", target, errno);
}

TReplacingOutput::~TReplacingOutput() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());  // our own new file, never the target
}

std::size_t TReplacingOutput::Write(const void* buffer, std::size_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd_, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseSystemError("write", target_, errno);
    if (n == 0) RaiseSystemError("write", target_, ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  written_ += static_cast<std::int64_t>(count);
  return count;
}

void TReplacingOutput::SetPosition(std::int64_t position) {
  if (position != written_) throw EWriteError();
}

void TReplacingOutput::Commit() {
  if (!temporary_.empty()) {
    while (::fsync(fd_) != 0) {
      if (errno != EINTR) RaiseSystemError("write", target_, errno);
    }
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) RaiseSystemError("write", target_, errno);  // EINTR: closed all the same
  if (temporary_.empty()) return;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) RaiseSystemError("replace", target_, errno);
  temporary_.clear();
}

void ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes) {
  TReplacingOutput out(target);
  out.WriteBuffer(bytes.data(), bytes.size());
  out.Commit();
}
