// The mst command-line tool, run as a program: pack, list, extract, expand and its error lines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "archive/streams.h"
#include "sample_data.h"
#include "tools/archive-writer/lh5_bit_writer.h"
#include "tools/archive-writer/lh5_encoder.h"
#include "tools/mst/sha256.h"

namespace {

namespace fs = std::filesystem;

// A run that reads without end gives up at 4 GiB, not with the machine's memory; not where the address
// sanitizer's own mappings need more.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kMemoryBound = "";
#else
constexpr const char* kMemoryBound = "ulimit -v 4194304; ";
#endif

struct TRun {
  int exitCode;
  std::string out, err;
};

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A whole compressed payload of `size` zero bytes: blocks of up to 65536 symbols of the single literal 0.
TBytes ZerosPayload(std::int32_t size) {
  TBytes out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(size) >> (8 * i)));
  TLh5BitWriter bits(out);
  for (std::int32_t left = size; left > 0; left -= 65536) {
    bits.Put(16, static_cast<std::uint32_t>(std::min(left, 65536)) & 0xFFFF);  // 0 stands for 65536
    for (const unsigned n : {5, 5, 9, 9, 4, 4}) bits.Put(n, 0);
  }
  bits.Flush();
  return out;
}

class MstCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vumli-mst-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Write("GRASS.3DS", MeshLike(30000, 1));
    Write("frog.3ds", WordText(12000, 2));
    Write("noise.bin", RandomBytes(9000, 3));
    Write("empty.3ds", {});
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const TBytes& bytes) { WriteWholeFile((dir_ / name).string(), bytes); }
  // Runs mst in the test folder with the arguments (and optional environment assignments before it). A run
  // that hangs is stopped after 30 seconds and exits 124.
  TRun Mst(const std::string& args, const std::string& env = "") {
    const std::string cmd = "cd '" + dir_.string() + "' && " + kMemoryBound + "env -u VUMLI_MST_KEY " + env +
                            " timeout -k 5 30 '" MST_PATH "' " + args + " > out.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadText(dir_ / "out.txt"),
            ReadText(dir_ / "err.txt")};
  }
  std::string ExpectedListing() {
    std::string listing;
    for (const char* name : {"empty.3ds", "frog.3ds", "GRASS.3DS", "noise.bin"}) {
      const TBytes bytes = ReadWholeFile((dir_ / name).string());
      listing += std::string(name) + "\t" + std::to_string(bytes.size()) + "\t" + Sha256Hex(bytes) + "\n";
    }
    return listing;
  }

  fs::path dir_;
};

TEST_F(MstCli, PackListExtractRoundTripByteForByte) {
  for (const std::string packOptions : {"", "--compress", "--key 'pond key'", "--compress --key 'pond key'"}) {
    SCOPED_TRACE(packOptions);
    ASSERT_EQ(Mst("pack " + packOptions + " a.mst GRASS.3DS frog.3ds noise.bin empty.3ds").exitCode, 0);
    const TRun list = Mst("list --key 'pond key' a.mst");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, ExpectedListing());
    const bool compressed = packOptions.find("compress") != std::string::npos;
    const bool keyed = packOptions.find("key") != std::string::npos;
    EXPECT_NE(list.err.find(std::string("compressed: ") + (compressed ? "yes" : "no")), std::string::npos);
    EXPECT_NE(list.err.find(std::string("enciphered: ") + (keyed ? "yes" : "no")), std::string::npos);
    for (const char* name : {"GRASS.3DS", "frog.3ds", "noise.bin", "empty.3ds"}) {
      ASSERT_EQ(Mst("extract --key 'pond key' a.mst " + std::string(name) + " got.bin").exitCode, 0);
      EXPECT_EQ(ReadWholeFile((dir_ / "got.bin").string()), ReadWholeFile((dir_ / name).string())) << name;
    }
  }
}

TEST_F(MstCli, KeyComesFromTheEnvironmentAndIsNeverShown) {
  ASSERT_EQ(Mst("pack --compress a.mst frog.3ds", "VUMLI_MST_KEY=Secret-Lily-42").exitCode, 0);
  EXPECT_EQ(Mst("extract a.mst FROG.3DS - ", "VUMLI_MST_KEY=Secret-Lily-42").out, ReadText(dir_ / "frog.3ds"));
  const TRun wrong = Mst("list --key Wrong-Key-77 a.mst", "VUMLI_MST_KEY=Secret-Lily-42");
  EXPECT_NE(wrong.exitCode, 0);
  EXPECT_EQ(wrong.err, "mst: a.mst: File is corrupt.\n");
  for (const TRun& r : {wrong, Mst("list a.mst", "VUMLI_MST_KEY=Secret-Lily-42")}) {
    EXPECT_EQ((r.out + r.err).find("Secret-Lily"), std::string::npos);
    EXPECT_EQ((r.out + r.err).find("Wrong-Key"), std::string::npos);
  }
}

TEST_F(MstCli, DamagedFilesGiveOneLineAndAFailingExit) {
  ASSERT_EQ(Mst("pack plain.mst GRASS.3DS noise.bin").exitCode, 0);
  TBytes cut = ReadWholeFile((dir_ / "plain.mst").string());
  cut.resize(cut.size() - 100);
  Write("cut.mst", cut);
  const TRun past = Mst("list cut.mst");
  EXPECT_NE(past.exitCode, 0);
  EXPECT_NE(past.err.find("could not be read"), std::string::npos) << past.err;

  Write("garbage.mst", RandomBytes(5000, 8));
  const TRun garbage = Mst("list garbage.mst");
  EXPECT_EQ(garbage.exitCode, 1);
  EXPECT_EQ(garbage.err, "mst: garbage.mst: File is corrupt.\n");

  const TRun missing = Mst("list nothing-here.mst");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);

  ASSERT_EQ(Mst("pack --compress c.mst GRASS.3DS").exitCode, 0);
  const TRun noEntry = Mst("extract c.mst TOAD.3DS");
  EXPECT_EQ(noEntry.exitCode, 1);
  EXPECT_NE(noEntry.err.find("no entry named TOAD.3DS"), std::string::npos);
}

TEST_F(MstCli, ExpandsABarePayload) {
  const TBytes data = WordText(40000, 4);
  Write("payload.lh5", CompressLh5(data));
  ASSERT_EQ(Mst("expand payload.lh5 plain.txt").exitCode, 0);
  EXPECT_EQ(ReadWholeFile((dir_ / "plain.txt").string()), data);
  Write("bad.lh5", {10, 0, 0, 0, 0x00, 0x01, 0xA0, 0x00});
  const TRun bad = Mst("expand bad.lh5 x.txt");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err, "mst: bad.lh5: Compressed file is corrupt\n");
}

TEST_F(MstCli, DamagedInputIsNeverReportedGood) {
  ASSERT_EQ(Mst("pack --compress c.mst GRASS.3DS frog.3ds noise.bin").exitCode, 0);
  ASSERT_EQ(Mst("pack --compress --key 'pond key' k.mst GRASS.3DS frog.3ds").exitCode, 0);
  const TBytes archive = ReadWholeFile((dir_ / "c.mst").string());
  const TBytes keyed = ReadWholeFile((dir_ / "k.mst").string());
  const TBytes payload = CompressLh5(WordText(40000, 4));
  const auto cut = [](TBytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
  };
  struct TCase {
    const char* what;
    TBytes file;
    const char* command;  // run on the file `in`
    const char* message;  // on the one error line after "mst: in: "
  };
  std::vector<TCase> cases = {
      {"archive cut by 100 bytes", cut(archive, archive.size() - 100), "list in", "File is corrupt."},
      {"archive cut in half", cut(archive, archive.size() / 2), "list in", "File is corrupt."},
      {"archive cut by 1 byte", cut(archive, archive.size() - 1), "extract in GRASS.3DS out.bin", "File is corrupt."},
      {"enciphered archive cut by 8 bytes", cut(keyed, keyed.size() - 8), "list --key 'pond key' in",
       "File is corrupt."},
      {"payload cut by 100 bytes", cut(payload, payload.size() - 100), "expand in out.bin",
       "Compressed data ends before the expanded size is reached"},
      {"payload of size -1", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}, "expand in out.bin",
       "Expanded size -1 bytes is below zero"},
  };
  // Random bytes from fixed seeds, as payloads and as archives (flags for compressed, then the bytes).
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    cases.push_back({"random payload", RandomBytes(3000, seed), "expand in out.bin", nullptr});
    TBytes file = {0x26, 0x20};
    const TBytes bytes = RandomBytes(3000, 100 + seed);
    file.insert(file.end(), bytes.begin(), bytes.end());
    cases.push_back({"random compressed archive", file, "list in", "File is corrupt."});
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": mst " + c.command);
    fs::remove(dir_ / "out.bin");
    Write("in", c.file);
    const TRun run = Mst(c.command);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("mst: in: ")) << run.err;
    if (c.message) {
      EXPECT_EQ(run.err, "mst: in: " + std::string(c.message) + "\n");
    }
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(dir_ / "out.bin"));
  }
}

TEST_F(MstCli, OnlyRegularFilesAreReadAndNoneBeyondTheLimit) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder");
  // Sparse files: their size is what counts, and they take no room on the disk.
  for (const char* name : {"big.bin", "half.bin"}) Write(name, {});
  fs::resize_file(dir_ / "big.bin", (256u << 20) + 1);
  fs::resize_file(dir_ / "half.bin", 130u << 20);
  struct TCase {
    const char* command;
    const char* message;  // the one error line
  };
  const TCase cases[] = {
      {"list pipe", "mst: pipe: is a pipe; only regular files are read"},
      {"extract pipe GRASS.3DS out.bin", "mst: pipe: is a pipe; only regular files are read"},
      {"expand pipe out.bin", "mst: pipe: is a pipe; only regular files are read"},
      {"pack out.bin frog.3ds pipe", "mst: pipe: is a pipe; only regular files are read"},
      {"pack out.bin /dev/zero", "mst: /dev/zero: is a device; only regular files are read"},
      {"list /dev/zero", "mst: /dev/zero: is a device; only regular files are read"},
      {"expand /dev/zero out.bin", "mst: /dev/zero: is a device; only regular files are read"},
      {"pack out.bin folder", "mst: folder: is a folder; only regular files are read"},
      {"list big.bin", "mst: big.bin: holds more than the limit of 268435456 bytes; --max-size MIB raises it"},
      {"expand big.bin out.bin",
       "mst: big.bin: holds more than the limit of 268435456 bytes; --max-size MIB raises it"},
      {"pack out.bin big.bin",
       "mst: big.bin: the files come to more than 268435456 bytes, the most the game reads from one archive; "
       "nothing was written"},
      {"pack out.bin half.bin frog.3ds half.bin",
       "mst: half.bin: the files come to more than 268435456 bytes, the most the game reads from one archive; "
       "nothing was written"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.command);
    const TRun run = Mst(c.command);
    EXPECT_EQ(run.exitCode, 1) << (run.exitCode == 124 ? "hung and was stopped" : run.err);
    EXPECT_EQ(run.err, std::string(c.message) + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "out.bin"));
  }
  // Raised, the limit lets the big file through to be found damaged.
  EXPECT_EQ(Mst("list --max-size 257 big.bin").err, "mst: big.bin: File is corrupt.\n");
}

// The names in the test folder (what a command may leave behind), without the run's own output files.
std::vector<std::string> FolderNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name != "out.txt" && name != "err.txt") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(MstCli, AnOutputThatIsAnInputIsRefusedAndTheInputKept) {
  ASSERT_EQ(Mst("pack --compress a.mst GRASS.3DS frog.3ds").exitCode, 0);
  Write("payload.lh5", CompressLh5(WordText(20000, 5)));
  fs::create_hard_link(dir_ / "payload.lh5", dir_ / "twin.lh5");
  fs::create_symlink("a.mst", dir_ / "link.mst");
  struct TCase {
    const char* command;
    const char* input;
  };
  for (const TCase& c : {TCase{"expand payload.lh5 payload.lh5", "payload.lh5"},
                         TCase{"expand payload.lh5 ./twin.lh5", "payload.lh5"},
                         TCase{"extract a.mst frog.3ds a.mst", "a.mst"},
                         TCase{"extract a.mst frog.3ds link.mst", "a.mst"},
                         TCase{"pack a.mst a.mst frog.3ds", "a.mst"},
                         TCase{"pack --compress frog.3ds GRASS.3DS frog.3ds", "frog.3ds"}}) {
    SCOPED_TRACE(c.command);
    const TBytes before = ReadWholeFile((dir_ / c.input).string());
    const std::vector<std::string> names = FolderNames(dir_);
    const TRun run = Mst(c.command);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is the same file as the input"), std::string::npos) << run.err;
    EXPECT_EQ(ReadWholeFile((dir_ / c.input).string()), before);
    EXPECT_EQ(FolderNames(dir_), names);
  }
}

TEST_F(MstCli, AFailedCommandLeavesTheOldOutputAndNothingNew) {
  ASSERT_EQ(Mst("pack a.mst frog.3ds").exitCode, 0);
  Write("bad.lh5", {10, 0, 0, 0, 0x00, 0x01, 0xA0, 0x00});
  Write("huge.lh5", {0xFF, 0xFF, 0xFF, 0x7F});
  Write("garbage.mst", RandomBytes(5000, 8));
  Write("old.bin", {'o', 'l', 'd'});
  for (const char* command : {"expand bad.lh5 old.bin", "expand huge.lh5 old.bin", "expand nothing-here.lh5 old.bin",
                              "extract garbage.mst frog.3ds old.bin", "extract a.mst toad.3ds old.bin",
                              "pack old.bin frog.3ds nothing-here.3ds"}) {
    SCOPED_TRACE(command);
    const std::vector<std::string> names = FolderNames(dir_);
    EXPECT_EQ(Mst(command).exitCode, 1);
    EXPECT_EQ(ReadWholeFile((dir_ / "old.bin").string()), (TBytes{'o', 'l', 'd'}));
    EXPECT_EQ(FolderNames(dir_), names);
  }
}

TEST_F(MstCli, ReplacingAnOutputKeepsItsModeItsLinkAndDevices) {
  ASSERT_EQ(Mst("pack a.mst frog.3ds").exitCode, 0);
  Write("real.bin", {'o', 'l', 'd'});
  fs::permissions(dir_ / "real.bin", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.bin", dir_ / "link.bin");
  ASSERT_EQ(Mst("extract a.mst frog.3ds link.bin").exitCode, 0);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.bin"));
  EXPECT_EQ(ReadWholeFile((dir_ / "real.bin").string()), ReadWholeFile((dir_ / "frog.3ds").string()));
  EXPECT_EQ(fs::status(dir_ / "real.bin").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A device is written into, never replaced by a file.
  ASSERT_EQ(Mst("extract a.mst frog.3ds /dev/null").exitCode, 0);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(MstCli, ExpandedSizeIsLimitedAndTheLimitCanBeRaised) {
  Write("six.mst", {0x26, 0x20, 0xFF, 0xFF, 0xFF, 0x7F});
  Write("huge.lh5", {0xFF, 0xFF, 0xFF, 0x7F});
  Write("big.bin", TBytes(3 << 20, 'w'));
  ASSERT_EQ(Mst("pack --compress big.mst big.bin").exitCode, 0);
  Write("zeros.lh5", ZerosPayload(260 << 20));  // valid, and above the usual limit
  for (const char* listing : {"list six.mst", "list --max-size 2048 six.mst", "list --max-size 3 big.mst"}) {
    const TRun run = Mst(listing);
    EXPECT_EQ(run.exitCode, 1) << listing;
    EXPECT_EQ(run.err, "mst: " + std::string(listing).substr(std::string(listing).rfind(' ') + 1) +
                           ": File is corrupt.\n") << listing;
  }
  EXPECT_EQ(Mst("list --max-size 4 big.mst").exitCode, 0);

  const TRun huge = Mst("expand huge.lh5 out.bin");
  EXPECT_EQ(huge.exitCode, 1);
  EXPECT_EQ(huge.err, "mst: huge.lh5: Expanded size 2147483647 bytes is above the limit of 268435456 bytes\n");
  EXPECT_FALSE(fs::exists(dir_ / "out.bin"));
  EXPECT_EQ(Mst("expand zeros.lh5 out.bin").exitCode, 1);
  ASSERT_EQ(Mst("expand --max-size 260 zeros.lh5 out.bin").exitCode, 0);
  EXPECT_EQ(fs::file_size(dir_ / "out.bin"), 260u << 20);

  for (const char* wrong : {"list --max-size 0 big.mst", "list --max-size 2049 big.mst", "list --max-size 3x big.mst",
                            "pack --max-size 4 c.mst big.bin"})
    EXPECT_EQ(Mst(wrong).exitCode, 2) << wrong;
}

TEST_F(MstCli, WrongUsageExplainsItself) {
  EXPECT_EQ(Mst("").exitCode, 2);
  EXPECT_EQ(Mst("list").exitCode, 2);
  EXPECT_EQ(Mst("frobnicate a.mst").exitCode, 2);
  EXPECT_NE(Mst("list --key").err.find("usage"), std::string::npos);
}

}  // namespace
