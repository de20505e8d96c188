// A Save that breaks half-way must leave the player's old file exactly as it was.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>

#include "child_process.h"
#include "game/in_out_error.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "temp_folder.h"

namespace {
// As long as a layout, so size alone cannot tell the two apart, but with codes that change from
// cell to cell where the built-in pond's first row is all water. A file that was overwritten can't
// pass for the old one.
const std::vector<unsigned char> OldFile = [] {
  std::vector<unsigned char> bytes(121);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i % 3);
  return bytes;
}();

// Behaves like a failing system call: the reason in errno and -1 as the result. fsync and rename
// return int, hence the casts where they use it.
ssize_t FailWith(int err) {
  errno = err;
  return -1;
}

// System calls with one of them broken; `writes` counts the write calls made so far.
struct TBrokenCalls {
  const char* what;
  // Makes the calls afresh for each use, because both BrokenSave tests run every case. With a
  // shared write counter the second test would never see call number 0.
  std::function<TFileCalls()> make;
  int code;
  const char* message;
};
void PrintTo(const TBrokenCalls& c, std::ostream* os) { *os << c.what; }

// Numbers the write calls from 0 and passes the number on. The counter sits behind a shared_ptr
// because copying a std::function copies its captures; separate counters would start again in each
// copy.
TFileCalls WithWrite(std::function<ssize_t(int, const void*, std::size_t, int call)> write) {
  TFileCalls calls = SystemFileCalls();
  auto count = std::make_shared<int>(0);
  calls.write = [write, count](int fd, const void* data, std::size_t size) {
    return write(fd, data, size, (*count)++);
  };
  return calls;
}
}  // namespace

// GoogleTest builds a new fixture for every test and case, so each save starts in its own folder
// and the listing shows only what that save left there.
class BrokenSave : public testing::TestWithParam<TBrokenCalls> {
 protected:
  TTempFolder folder;
};

TEST_P(BrokenSave, LeavesTheOldFileWhole) {
  const TBrokenCalls& c = GetParam();
  const auto file = folder / "pond.vmp";
  WriteBytes(file, OldFile);
  try {
    SaveLayout(file, DefaultLayout, c.make());
    // Does not end the test, so the checks of the file and folder below still run when a save
    // wrongly succeeds.
    ADD_FAILURE() << c.what << ": saved";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), c.code) << c.what;
    EXPECT_STREQ(e.what(), c.message) << c.what;
  }
  EXPECT_EQ(ReadBytes(file), OldFile) << c.what;
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pond.vmp"}) << c.what << ": the new file stayed behind";
}

TEST_P(BrokenSave, LeavesNothingBehindWhenThereWasNoFile) {
  const TBrokenCalls& c = GetParam();
  EXPECT_THROW(SaveLayout(folder / "pond.vmp", DefaultLayout, c.make()), EInOutError);
  EXPECT_TRUE(folder.Entries().empty()) << c.what;
}

// A write that takes 0 bytes sets no errno, yet it has to end the save as a full disk: merely
// trying again would never finish.
INSTANTIATE_TEST_SUITE_P(
    Calls, BrokenSave,
    testing::Values(
        TBrokenCalls{"disk full at once",
                     [] { return WithWrite([](int, const void*, std::size_t, int) { return FailWith(ENOSPC); }); },
                     101, "Disk full"},
        TBrokenCalls{"disk full after 60 bytes",
                     [] {
                       // Call 0 really writes up to 60 bytes and says so. The save has to come
                       // back for the rest, and it is that second call that fails, with part of
                       // the data already on disk.
                       return WithWrite([](int fd, const void* data, std::size_t size, int call) {
                         return call == 0 ? ::write(fd, data, std::min<std::size_t>(size, 60)) : FailWith(ENOSPC);
                       });
                     },
                     101, "Disk full"},
        TBrokenCalls{"write takes nothing",
                     [] { return WithWrite([](int, const void*, std::size_t, int) -> ssize_t { return 0; }); },
                     101, "Disk full"},
        TBrokenCalls{"device fault while writing",
                     [] { return WithWrite([](int, const void*, std::size_t, int) { return FailWith(EIO); }); },
                     29, "I/O error 29"},
        TBrokenCalls{"flush to disk fails",
                     [] {
                       TFileCalls calls = SystemFileCalls();
                       // By now every byte has been written without complaint; the save must still
                       // count as failed and leave the old file in place.
                       calls.fsync = [](int) { return static_cast<int>(FailWith(EIO)); };
                       return calls;
                     },
                     29, "I/O error 29"},
        TBrokenCalls{"replacing the file is denied",
                     [] {
                       TFileCalls calls = SystemFileCalls();
                       // Fails when the new file is already complete, so the save has to remove it
                       // as well as report the error.
                       calls.rename = [](const char*, const char*) { return static_cast<int>(FailWith(EACCES)); };
                       return calls;
                     },
                     5, "File access denied"}));

TEST(RealSaveFailure, FileSizeLimitLeavesTheOldFileWhole) {
  // The system itself stops the write after 100 bytes, as a full disk would.
  TTempFolder folder;
  const auto file = folder / "pond.vmp";
  WriteBytes(file, OldFile);
  // Signal handling and resource limits hold for the whole process, so they are changed in a child
  // and the other tests keep theirs. The child's exit status carries the error code back.
  const int code = ExitCodeInChild([&file] {
    // The default action of SIGXFSZ ends the process; ignored, it lets the write return EFBIG,
    // which the save can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Below the 121 bytes of a layout: 100 bytes get through, then the next write fails.
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SaveLayout(file, DefaultLayout);
  }, false);
  EXPECT_EQ(code, 101);
  EXPECT_EQ(ReadBytes(file), OldFile);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pond.vmp"});
}

TEST(RealSaveFailure, ReadOnlyFolderOrFileIsDeniedAndKept) {
  // Run as nobody when the tests run as root, for whom permissions do not hold.
  struct TCase {
    const char* what;
    mode_t folderMode, fileMode;
  };
  // In the second case the folder would allow a rename, since that asks for rights on the folder
  // and not on the file. The save has to respect the file's own mode itself.
  for (const TCase& c : {TCase{"read-only folder", 0555, 0644}, TCase{"read-only file", 0777, 0444}}) {
    TTempFolder base;
    const auto folder = base / "saves";
    const auto file = folder / "pond.vmp";
    std::filesystem::create_directory(folder);
    WriteBytes(file, OldFile);
    ::chmod(file.c_str(), c.fileMode);
    ::chmod(folder.c_str(), c.folderMode);
    const int code = ExitCodeInChild([&file] { SaveLayout(file, DefaultLayout); }, true);
    // 250 means the child could not change its user, so the test is skipped rather than failed.
    if (code == 250) GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_EQ(code, 5) << c.what;
    EXPECT_EQ(ReadBytes(file), OldFile) << c.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << c.what;
  }
}

TEST(InterruptedSave, CallsCutShortBySignalsAreTriedAgain) {
  // A signal arriving mid-call makes it fail with EINTR; that is no error of the file.
  struct TCase {
    const char* what;
    std::function<TFileCalls()> make;
  };
  const TCase cases[] = {
      {"write", [] {
         return WithWrite([](int fd, const void* data, std::size_t size, int call) {
           // Calls 0 and 1 are interrupted and call 2 goes through, so trying again just once is
           // not enough.
           return call < 2 ? FailWith(EINTR) : ::write(fd, data, size);
         });
       }},
      {"flush to disk", [] {
         TFileCalls calls = SystemFileCalls();
         auto count = std::make_shared<int>(0);
         calls.fsync = [count](int fd) { return (*count)++ < 2 ? static_cast<int>(FailWith(EINTR)) : ::fsync(fd); };
         return calls;
       }}};
  for (const TCase& c : cases) {
    TTempFolder folder;
    const auto file = folder / "pond.vmp";
    WriteBytes(file, OldFile);
    EXPECT_NO_THROW(SaveLayout(file, DefaultLayout, c.make())) << c.what;
    EXPECT_EQ(ReadBytes(file), std::vector<unsigned char>(DefaultLayout.begin(), DefaultLayout.end())) << c.what;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pond.vmp"}) << c.what;
  }
}

TEST(RealSaveFailure, ReadOnlyFolderWithAWritableFileIsSavedInPlace) {
  // Run as nobody: the folder takes no new file, but the file itself may be written.
  TTempFolder base;
  const auto folder = base / "saves";
  const auto file = folder / "pond.vmp";
  std::filesystem::create_directory(folder);
  // 300 - 121 = 179 old bytes would remain after the layout if the file were not cut, and the
  // comparison below would find them.
  WriteBytes(file, std::vector<unsigned char>(300, 9));  // longer than a layout: the rest must go
  struct stat before {};
  ::stat(file.c_str(), &before);
  ::chmod(file.c_str(), 0666);
  ::chmod(folder.c_str(), 0555);
  const int code = ExitCodeInChild([&file] { SaveLayout(file, DefaultLayout); }, true);
  if (code == 250) GTEST_SKIP() << "cannot run as an unprivileged user here";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadBytes(file), std::vector<unsigned char>(DefaultLayout.begin(), DefaultLayout.end()));
  struct stat after {};
  ::stat(file.c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, written over
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(RealSaveFailure, ReadOnlyMountIsDeniedAndKept) {
  // A read-only bind mount of the folder in a mount namespace of the child's own: it holds for root too.
  TTempFolder folder;
  const auto file = folder / "pond.vmp";
  WriteBytes(file, OldFile);
  const std::string where = folder.Path().string();
  const int code = ExitCodeInChild([&where, &file] {
    // The new namespace is made private first, so that no mount reaches the rest of the system.
    // The folder is then bound onto itself to become a mount point, and a remount makes it
    // read-only, because a bind mount does not take that flag in its first call.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(where.c_str(), where.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, where.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      ::_exit(252);
    SaveLayout(file, DefaultLayout);
  }, false);
  if (code == 252) GTEST_SKIP() << "cannot make a private read-only mount here";
  // A read-only file system (EROFS) is reported with the same code as missing permission.
  EXPECT_EQ(code, 5);
  EXPECT_EQ(ReadBytes(file), OldFile);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pond.vmp"});
}
