// libFuzzer target: LoadLayout on a file holding any bytes, written afresh for each run into a
// folder of this process's own. A file of 121 bytes or more loads its first 121, unless a
// damaged block of kind and target follows them; a shorter one raises "Read beyond end of file".
// A failed load leaves the caller's layout exactly as it was.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/in_out_error.h"
#include "game/layout_file.h"

namespace {

// A temporary folder in memory (or $TMPDIR), removed when the fuzzer exits normally.
class TScratchFolder {
 public:
  TScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : (tmp ? tmp : "/tmp");
    std::string pattern = base + "/vumli-fuzz-layout-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
  }
  ~TScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  std::filesystem::path File() const { return folder_ / "layout.vmp"; }

 private:
  std::filesystem::path folder_;
};

// What the caller held before the load: no file byte pattern the fuzzer makes by chance.
TBoard Before() {
  TBoard board;
  for (int i = 0; i < BoardCells; ++i) board[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 29));
  return board;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TScratchFolder scratch;
  const std::filesystem::path file = scratch.File();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
  }
  const TBoard before = Before();
  TBoard layout = before;
  try {
    LoadLayout(file, layout);
  } catch (const EInOutError& e) {
    if (layout != before) __builtin_trap();  // a failed load must leave the layout as it was
    if (size >= static_cast<std::size_t>(BoardCells) || e.ErrorCode() != ioReadBeyondEnd) __builtin_trap();
    return 0;
  } catch (const ELayoutBlock&) {
    if (layout != before) __builtin_trap();
    // Only a file carrying the block's signature after its cells can have a damaged block.
    if (size < LayoutFileWithBlockSize - 4 || !std::equal(data + BoardCells, data + BoardCells + 4, "VMP1")) __builtin_trap();
    return 0;
  }
  if (size < static_cast<std::size_t>(BoardCells)) __builtin_trap();  // a short file must not load
  if (!std::equal(layout.begin(), layout.end(), data)) __builtin_trap();  // the first 121 bytes, as they are
  return 0;
}
