// libFuzzer target: ExpandStream on any bytes. It must end with the expanded size written or with
// ECorruptFile (a damaged stream or a size above the limit), never with a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "archive/zarn_stream_routines.h"

namespace {

// Counts written bytes without keeping them.
class TCountingStream : public TStream {
 public:
  std::size_t Read(void*, std::size_t) override { return 0; }
  std::size_t Write(const void*, std::size_t count) override {
    size_ += static_cast<std::int64_t>(count);
    return count;
  }
  std::int64_t Size() const override { return size_; }
  std::int64_t Position() const override { return size_; }
  void SetPosition(std::int64_t) override {}

 private:
  std::int64_t size_ = 0;
};

// The expander's own limit keeps each run short: a larger claimed size is refused as the game refuses it.
constexpr std::int64_t kMaxOutput = 128 << 10;  // two blocks of 65536 symbols and sixteen output pieces

std::int32_t ClaimedSize(const std::uint8_t* b) {
  return static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream source(std::vector<std::uint8_t>(data, data + size));
  TCountingStream dest;
  try {
    ExpandStream(source, dest, TExpandLimits{kMaxOutput, {}});
  } catch (const ECorruptFile&) {
    return 0;
  }
  const std::int32_t claimed = size >= 4 ? ClaimedSize(data) : 0;
  if (claimed > kMaxOutput) __builtin_trap();                   // must have been refused
  if (dest.Size() != (claimed > 0 ? claimed : 0)) __builtin_trap();  // must write exactly the expanded size
  return 0;
}
