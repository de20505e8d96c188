#include "game/layout_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
#include <string>
#include <system_error>

#include "game/posix_file.h"
#include "game/regular_file.h"
#include "game/whole_file.h"

namespace {
constexpr int MaxLinksFollowed = 40;  // as the system follows at most, then ELOOP

// The player's file itself when the chosen name is a link to it, so the link survives a Save; a
// link to a file not there yet (dangling) leads to the file it names, which the Save creates. A
// relative link is read from the link's own folder, as the system reads it.
std::filesystem::path ResolveTarget(const std::filesystem::path& name) {
  std::filesystem::path at = name;
  for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
    std::error_code error;
    if (!std::filesystem::is_symlink(at, error)) return at;
    const std::filesystem::path link = std::filesystem::read_symlink(at, error);
    if (error) RaiseFileError(error.value(), name, TFileDirection::Writing);
    at = link.is_absolute() ? link : at.parent_path() / link;
  }
  RaiseFileError(ELOOP, name, TFileDirection::Writing);
}

// Overwrites the target itself, for a folder that takes no new file while the file may be written.
// Unlike the replacement this is not all-or-nothing: a write failing half-way leaves a damaged file.
void SaveInPlace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, const TFileCalls& calls) {
  TFileDescriptor file(OpenRetrying(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) RaiseFileError(errno, target, TFileDirection::Writing);
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  if (!S_ISREG(st.st_mode)) throw EInOutError(ioAccessDenied);  // swapped for something else meanwhile
  WriteAllBytes(file.Get(), bytes, calls);
  if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
  SyncRetrying(file.Get(), calls);
  if (file.Close() != 0) RaiseFileError(errno, target, TFileDirection::Writing);
}
}  // namespace

void LoadLayout(const std::filesystem::path& name, TLayoutFile& layout) {
  // A folder, pipe or device chosen by mistake is refused at once instead of hanging the game.
  TRegularFile opened = OpenRegularFile(name);
  if (opened.NotRegular) throw EInOutError(ioAccessDenied);
  if (!opened.IsOpen()) RaiseFileError(opened.Error, name, TFileDirection::Reading);
  TFileDescriptor file = std::move(opened.Fd);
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
  const std::vector<std::uint8_t> bytes = EncodeLayoutFile(cells, kind, targetCell);
  if (name.empty() || !name.has_filename()) throw EInOutError(ioInvalidFilename);
  const std::filesystem::path target = ResolveTarget(name);

  // An existing file keeps its owner and permissions; one the player may not write stays untouched.
  // Only a regular file is replaced: a folder, device, pipe or socket chosen by mistake stays as it is.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) throw EInOutError(ioAccessDenied);
  if (replacing && ::access(target.c_str(), W_OK) != 0) RaiseFileError(errno, target, TFileDirection::Writing);

  RemoveStaleNewFiles(target.parent_path());
  try {
    TNewFileBeside fresh(target);
    if (fresh.Fd() < 0) {
      const int err = errno;
      if (replacing && (err == EACCES || err == EPERM)) return SaveInPlace(target, bytes, calls);
      RaiseFileError(err, target, TFileDirection::Writing);
    }
    if (replacing) {
      // Only an administrator can give the new file the old owner; anyone else keeps it as their own.
      [[maybe_unused]] const int ownerKept = ::fchown(fresh.Fd(), old.st_uid, old.st_gid);
      if (::fchmod(fresh.Fd(), old.st_mode & 07777) != 0) RaiseFileError(errno, target, TFileDirection::Writing);
    }
    fresh.ReplaceTarget(target, bytes, calls);
  } catch (const std::system_error& e) {
    RaiseFileError(e.code().value(), target, TFileDirection::Writing);
  }
}
