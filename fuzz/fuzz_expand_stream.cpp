// libFuzzer target: ExpandStream on any bytes. It must end with the expanded size written or with
// ECorruptFile, never with a crash, a leak or undefined behaviour.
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

constexpr std::int32_t kMaxOutput = 256 << 10;  // keeps each run short; the format itself allows 2 GB

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  if (bytes.size() >= 4) {  // fold a huge expanded size into the run's limit
    std::int32_t n = static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
    if (n > kMaxOutput) n %= kMaxOutput;
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(n) >> (8 * i));
  }
  TMemoryStream source(std::move(bytes));
  TCountingStream dest;
  try {
    ExpandStream(source, dest);
  } catch (const ECorruptFile&) {
    return 0;
  }
  const std::int32_t expected = source.Size() >= 4 ? static_cast<std::int32_t>(source.data()[0] | source.data()[1] << 8 |
                                                                                 source.data()[2] << 16 |
                                                                                 static_cast<std::uint32_t>(source.data()[3]) << 24)
                                                   : 0;
  if (dest.Size() != (expected > 0 ? expected : 0)) __builtin_trap();  // must write exactly the expanded size
  return 0;
}
