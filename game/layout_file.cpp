#include "game/layout_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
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

// open(2), tried again when a signal interrupts it.
int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The new file, created beside the target under a fresh hidden name; removed again unless kept.
class TNewFileBeside {
 public:
  // Leaves Fd() at -1 with errno set when the folder takes no new file.
  explicit TNewFileBeside(const std::filesystem::path& target) {
    const std::string stem = target.filename().string().substr(0, MaxNameStemInTempName);
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = target.parent_path() / ("." + stem + "." + RandomSuffix() + ".tmp");
      fd_ = TFileDescriptor(OpenRetrying(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (fd_.Get() >= 0 || errno != EEXIST) return;
    }
  }
  TNewFileBeside(const TNewFileBeside&) = delete;
  TNewFileBeside& operator=(const TNewFileBeside&) = delete;
  ~TNewFileBeside() {
    const bool created = fd_.Get() >= 0 || closed_;
    fd_ = TFileDescriptor();
    if (created && !kept_) ::unlink(path_.c_str());
  }

  int Fd() const { return fd_.Get(); }
  int Close() {
    closed_ = true;
    return fd_.Close();
  }
  const std::filesystem::path& Path() const { return path_; }
  void Keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  TFileDescriptor fd_;
  bool kept_ = false;
  bool closed_ = false;
};

void WriteAll(int fd, std::span<const std::uint8_t> board, const TFileCalls& calls, const std::filesystem::path& name) {
  std::size_t done = 0;
  while (done < board.size()) {
    const ssize_t n = calls.write(fd, board.data() + done, board.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseFileError(errno, name, TFileDirection::Writing);
    if (n == 0) throw EInOutError(ioDiskFull);
    done += static_cast<std::size_t>(n);
  }
}

void SyncRetrying(int fd, const TFileCalls& calls, const std::filesystem::path& name) {
  while (calls.fsync(fd) != 0) {
    if (errno != EINTR) RaiseFileError(errno, name, TFileDirection::Writing);
  }
}

// Overwrites the target itself, for a folder that takes no new file while the file may be written.
// Unlike the replacement this is not all-or-nothing: a write failing half-way leaves a damaged file.
void SaveInPlace(const std::filesystem::path& target, std::span<const std::uint8_t> board, const TFileCalls& calls) {
  TFileDescriptor file(OpenRetrying(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) RaiseFileError(errno, target, TFileDirection::Writing);
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  if (!S_ISREG(st.st_mode)) throw EInOutError(ioAccessDenied);  // swapped for something else meanwhile
  WriteAll(file.Get(), board, calls, target);
  if (::ftruncate(file.Get(), static_cast<off_t>(board.size())) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  SyncRetrying(file.Get(), calls, target);
  if (file.Close() != 0) RaiseFileError(errno, target, TFileDirection::Writing);
}

// Makes the rename itself last across a power cut; the Save has already succeeded, so a
// folder that cannot be synced is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  TFileDescriptor dir(OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}
}  // namespace

void LoadLayout(const std::filesystem::path& name, TLayoutFile& layout) {
  // O_NONBLOCK: a pipe chosen by mistake reads as empty instead of hanging the game.
  TFileDescriptor file(OpenRetrying(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) RaiseFileError(errno, name, TFileDirection::Reading);
  std::array<std::uint8_t, LayoutFileWithBlockSize> bytes{};  // anything after the block is not read
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(file.Get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseFileError(errno, name, TFileDirection::Reading);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < BoardCells) throw EInOutError(ioReadBeyondEnd);
  if (file.Close() != 0) RaiseFileError(errno, name, TFileDirection::Reading);
  TLayoutFile read;
  std::copy(bytes.begin(), bytes.begin() + BoardCells, read.Cells.begin());
  read.Block = DecodeLayoutBlock(read.Cells, std::span(bytes).subspan(BoardCells, got - BoardCells));
  layout = read;
}

void LoadLayout(const std::filesystem::path& name, TBoard& layout) {
  TLayoutFile read;
  LoadLayout(name, read);
  layout = read.Cells;
}

void SaveLayout(const std::filesystem::path& name, const TBoard& board) {
  SaveLayout(name, board, SystemFileCalls());
}

void SaveLayout(const std::filesystem::path& name, const TBoard& board, const TFileCalls& calls) {
  SaveLayout(name, board, TBoardKind::Square, CellIndex(5, 5), calls);
}

void SaveLayout(const std::filesystem::path& name, const TBoard& board, TBoardKind kind, std::optional<int> target) {
  SaveLayout(name, board, kind, target, SystemFileCalls());
}

void SaveLayout(const std::filesystem::path& name, const TBoard& cells, TBoardKind kind, std::optional<int> targetCell,
                const TFileCalls& calls) {
  const std::vector<std::uint8_t> board = EncodeLayoutFile(cells, kind, targetCell);
  if (name.empty() || !name.has_filename()) throw EInOutError(ioInvalidFilename);
  const std::filesystem::path target = ResolveTarget(name);

  // An existing file keeps its owner and permissions; one the player may not write stays untouched.
  // Only a regular file is replaced: a folder, device, pipe or socket chosen by mistake stays as it is.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) throw EInOutError(ioAccessDenied);
  if (replacing && ::access(target.c_str(), W_OK) != 0) RaiseFileError(errno, target, TFileDirection::Writing);

  TNewFileBeside fresh(target);
  if (fresh.Fd() < 0) {
    const int err = errno;
    if (replacing && (err == EACCES || err == EPERM)) return SaveInPlace(target, board, calls);
    RaiseFileError(err, target, TFileDirection::Writing);
  }
  if (replacing) {
    // Only an administrator can give the new file the old owner; anyone else keeps it as their own.
    [[maybe_unused]] const int ownerKept = ::fchown(fresh.Fd(), old.st_uid, old.st_gid);
    if (::fchmod(fresh.Fd(), old.st_mode & 07777) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  }
  WriteAll(fresh.Fd(), board, calls, target);
  SyncRetrying(fresh.Fd(), calls, target);
  if (fresh.Close() != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  if (calls.rename(fresh.Path().c_str(), target.c_str()) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  fresh.Keep();
  SyncFolder(target.parent_path());
}
