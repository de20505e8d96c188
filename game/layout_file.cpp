#include "game/layout_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "game/posix_file.h"

namespace {
constexpr std::size_t MaxNameStemInTempName = 200;  // keeps the new file's name within NAME_MAX

// The player's file itself when the chosen name is a link to it, so the link survives a Save.
std::filesystem::path ResolveTarget(const std::filesystem::path& name) {
  std::error_code ignored;
  if (std::filesystem::is_symlink(name, ignored)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(name, ignored);
    if (!resolved.empty()) return resolved;
  }
  return name;
}

std::string RandomSuffix() {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
  std::string suffix(8, ' ');
  for (char& c : suffix) c = letters[pick(engine)];
  return suffix;
}

// The new file, created beside the target under a fresh hidden name; removed again unless kept.
class TNewFileBeside {
 public:
  explicit TNewFileBeside(const std::filesystem::path& target) {
    const std::string stem = target.filename().string().substr(0, MaxNameStemInTempName);
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = target.parent_path() / ("." + stem + "." + RandomSuffix() + ".tmp");
      fd_ = TFileDescriptor(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (fd_.Get() >= 0) return;
      if (errno != EEXIST) RaiseFileError(errno, target, TFileDirection::Writing);
    }
    throw EInOutError(EEXIST);
  }
  TNewFileBeside(const TNewFileBeside&) = delete;
  TNewFileBeside& operator=(const TNewFileBeside&) = delete;
  ~TNewFileBeside() {
    fd_ = TFileDescriptor();
    if (!kept_) ::unlink(path_.c_str());
  }

  int Fd() const { return fd_.Get(); }
  int Close() { return fd_.Close(); }
  const std::filesystem::path& Path() const { return path_; }
  void Keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  TFileDescriptor fd_;
  bool kept_ = false;
};

void WriteAll(int fd, const TBoard& board, const TFileCalls& calls, const std::filesystem::path& name) {
  std::size_t done = 0;
  while (done < board.size()) {
    const ssize_t n = calls.write(fd, board.data() + done, board.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseFileError(errno, name, TFileDirection::Writing);
    if (n == 0) throw EInOutError(ioDiskFull);
    done += static_cast<std::size_t>(n);
  }
}

// Makes the rename itself last across a power cut; the Save has already succeeded, so a
// folder that cannot be synced is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  TFileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}
}  // namespace

void LoadLayout(const std::filesystem::path& name, TBoard& layout) {
  // O_NONBLOCK: a pipe chosen by mistake reads as empty instead of hanging the game.
  TFileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) RaiseFileError(errno, name, TFileDirection::Reading);
  TBoard board{};
  std::size_t got = 0;
  while (got < board.size()) {
    const ssize_t n = ::read(file.Get(), board.data() + got, board.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseFileError(errno, name, TFileDirection::Reading);
    if (n == 0) throw EInOutError(ioReadBeyondEnd);
    got += static_cast<std::size_t>(n);
  }
  if (file.Close() != 0) RaiseFileError(errno, name, TFileDirection::Reading);
  layout = board;
}

void SaveLayout(const std::filesystem::path& name, const TBoard& board) {
  SaveLayout(name, board, SystemFileCalls());
}

void SaveLayout(const std::filesystem::path& name, const TBoard& board, const TFileCalls& calls) {
  if (name.empty() || !name.has_filename()) throw EInOutError(ioInvalidFilename);
  const std::filesystem::path target = ResolveTarget(name);

  // An existing file keeps its owner and permissions; one the player may not write stays untouched.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) throw EInOutError(ioAccessDenied);
  if (replacing && ::access(target.c_str(), W_OK) != 0) RaiseFileError(errno, target, TFileDirection::Writing);

  TNewFileBeside fresh(target);
  if (replacing) {
    // Only an administrator can give the new file the old owner; anyone else keeps it as their own.
    [[maybe_unused]] const int ownerKept = ::fchown(fresh.Fd(), old.st_uid, old.st_gid);
    if (::fchmod(fresh.Fd(), old.st_mode & 07777) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  }
  WriteAll(fresh.Fd(), board, calls, target);
  if (calls.fsync(fresh.Fd()) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  if (fresh.Close() != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  if (calls.rename(fresh.Path().c_str(), target.c_str()) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  fresh.Keep();
  SyncFolder(target.parent_path());
}
