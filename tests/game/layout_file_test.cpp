#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>

#include "child_process.h"
#include "game/in_out_error.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "temp_folder.h"

namespace {
std::vector<unsigned char> BytesOf(const TBoard& board) { return {board.begin(), board.end()}; }

TBoard Loaded(const std::filesystem::path& name) {
  TBoard board;
  board.fill(9);
  LoadLayout(name, board);
  return board;
}

// 121 bytes no layout of ours holds: frogs on the border ring, odd codes.
TBoard ForeignLayout() {
  TBoard board;
  for (int i = 0; i < BoardCells; ++i) board[i] = static_cast<std::uint8_t>(i * 37 % 256);
  board[0] = cellFrog;
  board[1] = cellFrog;
  board[2] = cellEmpty;
  board[60] = 3;
  board[61] = 255;
  return board;
}

// A layout the caller holds, standing for BoardLayout, that a failed Load must leave alone.
constexpr TBoard Untouched = [] {
  TBoard board{};
  board.fill(7);
  return board;
}();
}  // namespace

class LayoutFile : public testing::Test {
 protected:
  TTempFolder folder;
};

TEST_F(LayoutFile, SaveWritesExactly121BytesThatLoadGivesBack) {
  for (const TBoard& board : {DefaultLayout, TBoard{}, ForeignLayout()}) {
    const auto file = folder / "pond.vmp";
    SaveLayout(file, board);
    EXPECT_EQ(ReadBytes(file), BytesOf(board));
    EXPECT_EQ(Loaded(file), board);
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pond.vmp"});
}

TEST_F(LayoutFile, SaveAfterLoadWritesTheSameBytes) {
  const std::vector<unsigned char> foreign = BytesOf(ForeignLayout());
  WriteBytes(folder / "foreign.vmp", foreign);
  const TBoard loaded = Loaded(folder / "foreign.vmp");
  EXPECT_EQ(loaded[60], 3);  // odd codes come in as they are
  EXPECT_EQ(loaded[61], 255);
  SaveLayout(folder / "again.vmp", loaded);
  EXPECT_EQ(ReadBytes(folder / "again.vmp"), foreign);
}

TEST_F(LayoutFile, LoadTakesTheFirst121BytesOfALongerFile) {
  std::vector<unsigned char> bytes = BytesOf(ForeignLayout());
  bytes.resize(200, 0xEE);
  WriteBytes(folder / "long.vmp", bytes);
  EXPECT_EQ(Loaded(folder / "long.vmp"), ForeignLayout());
}

TEST_F(LayoutFile, SaveReplacesAnExistingFileKeepingItsPermissions) {
  const auto file = folder / "pond.vmp";
  WriteBytes(file, std::vector<unsigned char>(200, 0xAA));
  ::chmod(file.c_str(), 0640);
  SaveLayout(file, DefaultLayout);
  EXPECT_EQ(ReadBytes(file), BytesOf(DefaultLayout));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pond.vmp"});
}

TEST_F(LayoutFile, SaveByTheAdministratorKeepsTheFilesOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can save over another user's file";
  const auto file = folder / "pond.vmp";
  WriteBytes(file, std::vector<unsigned char>(121, 0));
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  SaveLayout(file, DefaultLayout);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(ReadBytes(file), BytesOf(DefaultLayout));
}

TEST_F(LayoutFile, SaveThroughALinkReplacesTheFileItPointsTo) {
  std::filesystem::create_directory(folder / "saves");
  WriteBytes(folder / "saves" / "real.vmp", std::vector<unsigned char>(121, 0));
  std::filesystem::create_symlink("saves/real.vmp", folder / "link.vmp");
  SaveLayout(folder / "link.vmp", DefaultLayout);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.vmp"));
  EXPECT_EQ(ReadBytes(folder / "saves" / "real.vmp"), BytesOf(DefaultLayout));
}

TEST_F(LayoutFile, SaveThroughALinkToAFileNotThereYetCreatesItAndKeepsTheLink) {
  std::filesystem::create_directory(folder / "saves");
  std::filesystem::create_symlink("saves/new.vmp", folder / "link.vmp");
  std::filesystem::create_symlink("link.vmp", folder / "link-to-link.vmp");
  SaveLayout(folder / "link-to-link.vmp", DefaultLayout);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.vmp"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link-to-link.vmp"));
  EXPECT_EQ(ReadBytes(folder / "saves" / "new.vmp"), BytesOf(DefaultLayout));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link-to-link.vmp", "link.vmp", "saves"}));
}

TEST_F(LayoutFile, SaveThroughALinkIntoAMissingFolderIsAnInvalidNameAndTheLinkStays) {
  std::filesystem::create_symlink("gone/new.vmp", folder / "link.vmp");
  try {
    SaveLayout(folder / "link.vmp", DefaultLayout);
    ADD_FAILURE() << "saved";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), ioInvalidFilename);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.vmp"));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"link.vmp"});
}

TEST_F(LayoutFile, SaveRemovesNewFilesAKilledSaveLeftMoreThanAnHourAgo) {
  const auto leave = [&](const std::string& name, std::time_t secondsAgo) {
    WriteBytes(folder / name, std::vector<unsigned char>(50, 1));
    const std::time_t then = std::time(nullptr) - secondsAgo;
    const timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder / name).c_str(), times, 0), 0);
  };
  leave(".pond.vmp.k3x9a0qz.tmp", 3 * 3600);   // this file's: goes
  leave(".other.vmp.abcdefgh.tmp", 2 * 3600);  // another layout's: goes too
  leave(".pond.vmp.0000aaaa.tmp", 30);         // a Save going on right now: stays
  leave(".pond.vmp.tmp", 3 * 3600);            // not of the pattern: stays
  leave("pond.vmp.abcdefgh.tmp", 3 * 3600);    // nor this (not hidden)
  SaveLayout(folder / "pond.vmp", DefaultLayout);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{".pond.vmp.0000aaaa.tmp", ".pond.vmp.tmp", "pond.vmp",
                                                         "pond.vmp.abcdefgh.tmp"}));
}

struct TLoadFailure {
  const char* what;
  std::function<std::filesystem::path(const TTempFolder&)> prepare;
  int code;
  const char* message;
};
void PrintTo(const TLoadFailure& c, std::ostream* os) { *os << c.what; }

class LoadFailures : public testing::TestWithParam<TLoadFailure> {};

TEST_P(LoadFailures, RaiseTheCodeAndLeaveTheLayoutAlone) {
  TTempFolder folder;
  const TLoadFailure& c = GetParam();
  const std::filesystem::path name = c.prepare(folder);
  TBoard layout = Untouched;
  try {
    LoadLayout(name, layout);
    ADD_FAILURE() << c.what << ": loaded";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), c.code) << c.what;
    EXPECT_STREQ(e.what(), c.message) << c.what;
  }
  EXPECT_EQ(layout, Untouched);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFailures,
    testing::Values(
        TLoadFailure{"120-byte file",
                     [](const TTempFolder& f) {
                       WriteBytes(f / "short.vmp", std::vector<unsigned char>(120, 1));
                       return f / "short.vmp";
                     },
                     100, "Read beyond end of file"},
        TLoadFailure{"empty file",
                     [](const TTempFolder& f) {
                       WriteBytes(f / "empty.vmp", {});
                       return f / "empty.vmp";
                     },
                     100, "Read beyond end of file"},
        TLoadFailure{"missing file", [](const TTempFolder& f) { return f / "missing.vmp"; }, 2, "File not found"},
        TLoadFailure{"missing folder", [](const TTempFolder& f) { return f / "gone" / "pond.vmp"; }, 3,
                     "Invalid filename"},
        TLoadFailure{"a file taken as a folder",
                     [](const TTempFolder& f) {
                       WriteBytes(f / "plain", std::vector<unsigned char>(121, 1));
                       return f / "plain" / "pond.vmp";
                     },
                     3, "Invalid filename"},
        TLoadFailure{"empty name", [](const TTempFolder&) { return std::filesystem::path(); }, 3, "Invalid filename"},
        TLoadFailure{"a folder",
                     [](const TTempFolder& f) {
                       std::filesystem::create_directory(f / "folder.vmp");
                       return f / "folder.vmp";
                     },
                     5, "File access denied"}));

TEST_F(LayoutFile, SaveIntoAMissingFolderIsAnInvalidName) {
  try {
    SaveLayout(folder / "gone" / "pond.vmp", DefaultLayout);
    ADD_FAILURE() << "saved";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), 3);
  }
  EXPECT_TRUE(folder.Entries().empty());
}

// Makes a node of some kind at `at`; false when this machine does not allow it.
using TMakeNode = std::function<bool(const std::filesystem::path& at)>;

struct TNotARegularFile {
  const char* what;
  TMakeNode make;
  std::filesystem::file_type type;
};
void PrintTo(const TNotARegularFile& c, std::ostream* os) { *os << c.what; }

class SaveOntoANode : public testing::TestWithParam<TNotARegularFile> {};

TEST_P(SaveOntoANode, IsDeniedAndTheNodeStays) {
  TTempFolder folder;
  const TNotARegularFile& c = GetParam();
  const auto node = folder / "pond.vmp";
  if (!c.make(node)) GTEST_SKIP() << "cannot make " << c.what << " here (" << std::strerror(errno) << ")";
  std::filesystem::create_symlink("pond.vmp", folder / "link.vmp");
  for (const char* name : {"pond.vmp", "link.vmp"}) {
    try {
      SaveLayout(folder / name, DefaultLayout);
      ADD_FAILURE() << c.what << " through " << name << ": saved";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.ErrorCode(), 5) << c.what;
      EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_EQ(std::filesystem::symlink_status(node).type(), c.type) << c.what;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.vmp", "pond.vmp"})) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, SaveOntoANode,
    testing::Values(
        TNotARegularFile{"a folder", [](const auto& at) { return std::filesystem::create_directory(at); },
                         std::filesystem::file_type::directory},
        TNotARegularFile{"a pipe", [](const auto& at) { return ::mkfifo(at.c_str(), 0666) == 0; },
                         std::filesystem::file_type::fifo},
        TNotARegularFile{"a device like /dev/null",
                         [](const auto& at) { return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
                         std::filesystem::file_type::character},
        TNotARegularFile{"a socket",
                         [](const auto& at) {
                           sockaddr_un address{};
                           address.sun_family = AF_UNIX;
                           if (at.native().size() >= sizeof address.sun_path) return false;
                           std::strcpy(address.sun_path, at.c_str());
                           const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                           const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                           ::close(s);
                           return bound;
                         },
                         std::filesystem::file_type::socket}),
    [](const auto& info) { return "node" + std::to_string(info.index); });

TEST_F(LayoutFile, NoFileHandleLeftIsTooManyOpenFiles) {
  const auto file = folder / "pond.vmp";
  SaveLayout(file, DefaultLayout);
  auto withoutHandles = [](const std::function<void()>& step) {
    return ExitCodeInChild([&step] {
      // Raised and caught once before the limit: the undefined-behaviour sanitizer's type checks
      // then find the error type in their cache, as a first look needs a free descriptor.
      try {
        throw EInOutError(ioTooManyOpenFiles);
      } catch (const EInOutError& e) {
        [[maybe_unused]] const EInOutError copy = e;
        [[maybe_unused]] const int code = copy.ErrorCode() + e.ErrorCode();
        [[maybe_unused]] const std::string text = e.what();
      }
      const rlimit none{0, 0};
      ::setrlimit(RLIMIT_NOFILE, &none);
      step();
    }, false);
  };
  EXPECT_EQ(withoutHandles([&file] { Loaded(file); }), 4);
  EXPECT_EQ(withoutHandles([&file] { SaveLayout(file, TBoard{}); }), 4);
  EXPECT_EQ(ReadBytes(file), BytesOf(DefaultLayout));
}

TEST(InOutErrorMessage, GivesTheTextOfEachCode) {
  const std::pair<int, const char*> table[] = {
      {2, "File not found"},      {3, "Invalid filename"},       {4, "Too many open files"},
      {5, "File access denied"},  {100, "Read beyond end of file"}, {101, "Disk full"},
      {29, "I/O error 29"},       {32, "I/O error 32"},          {0, "I/O error 0"}};
  for (const auto& [code, text] : table) {
    EXPECT_EQ(InOutErrorMessage(code), text);
    EXPECT_STREQ(EInOutError(code).what(), text);
    EXPECT_EQ(EInOutError(code).ErrorCode(), code);
  }
}

TEST(InOutCodeForErrno, MapsTheSystemErrors) {
  const std::pair<int, int> table[] = {{ENOENT, 2},      {ENOTDIR, 3},        {ENAMETOOLONG, 3}, {EMFILE, 4},
                                       {ENFILE, 4},      {EACCES, 5},         {EPERM, 5},        {EROFS, 5},
                                       {EISDIR, 5},      {ENOSPC, 101},       {EDQUOT, 101},     {EFBIG, 101},
                                       {EXDEV, 1018},    {ESRCH, 1003},       {EINTR, 1004},     {ENETDOWN, 1100},
                                       {ENETUNREACH, 1101}};
  for (const auto& [err, code] : table) EXPECT_EQ(InOutCodeForErrno(err, TFileDirection::Writing), code) << err;
  EXPECT_EQ(InOutCodeForErrno(EIO, TFileDirection::Reading), 30);
  EXPECT_EQ(InOutCodeForErrno(EIO, TFileDirection::Writing), 29);
  EXPECT_EQ(InOutErrorMessage(InOutCodeForErrno(ENETDOWN, TFileDirection::Writing)), "I/O error 1100");
}

TEST(InOutCodeForErrno, NoOtherErrorReadsAsAnotherOnesText) {
  // The errors with a code of their own (the table above); every other one must read "I/O error N" with
  // an N no other error has.
  const std::set<int> ownCode = {ENOENT, ENOTDIR, ENAMETOOLONG, ELOOP,  EINVAL, EMFILE, ENFILE, EACCES, EPERM,
                                 EROFS,  EISDIR,  ETXTBSY,      EBUSY, ENOSPC, EDQUOT, EFBIG,  EIO};
  std::set<int> codes = {2, 3, 4, 5, 100, 101, 29, 30};
  for (int err = 1; err < 4096; ++err) {
    if (ownCode.contains(err)) continue;
    for (const TFileDirection direction : {TFileDirection::Reading, TFileDirection::Writing}) {
      const int code = InOutCodeForErrno(err, direction);
      EXPECT_EQ(InOutErrorMessage(code), "I/O error " + std::to_string(code)) << std::strerror(err);
      if (direction == TFileDirection::Reading) {
        EXPECT_TRUE(codes.insert(code).second) << std::strerror(err);
      }
    }
  }
}
