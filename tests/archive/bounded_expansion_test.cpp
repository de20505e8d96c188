// Memory of a load stays bounded by the real size of the archive: a tiny file that claims a huge
// expanded size, or expands to something that is not an archive, is found damaged early.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "archive/zarn_stream_col.h"
#include "lh5_stream_builder.h"
#include "tools/archive-writer/archive_writer.h"

namespace {

// The largest single allocation made since the last reset (every container of the load goes through here).
std::atomic<std::size_t> largestAllocation{0};

void* Allocate(std::size_t n) {
  std::size_t seen = largestAllocation.load();
  while (n > seen && !largestAllocation.compare_exchange_weak(seen, n)) {
  }
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Every plain form, so that no allocation pairs one of these with the library's own (the address
// sanitizer tells them apart).
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using TBytes = std::vector<std::uint8_t>;

// Far below any claimed size here; what a load of these small files needs (its working state, a copy of
// the file) stays well within it.
constexpr std::size_t kSmallAllocation = 64 << 10;

TBytes Compressed(const TBytes& payload) {
  TBytes file = {kCompressedFlag, kFlagNo};
  file.insert(file.end(), payload.begin(), payload.end());
  return file;
}

// Expanded size claimed, then blocks of 65536 literal zeros: a valid stream of any length that is no archive.
TBytes ZerosClaiming(std::int32_t size) {
  return Compressed(HandMadePayload(size, {{16, 0}, {5, 0}, {5, 0}, {9, 0}, {9, 0}, {4, 0}, {4, 0}}));
}

struct THugeClaim {
  const char* what;
  TBytes file;
  std::int64_t maxExpandedSize = kDefaultMaxExpandedSize;
};

void PrintTo(const THugeClaim& c, std::ostream* os) { *os << c.what; }

class HugeClaim : public ::testing::TestWithParam<THugeClaim> {};

TEST_P(HugeClaim, IsReportedDamagedWithoutAllocatingWhatItClaims) {
  TZarnStreams archive;
  archive.SetMaxExpandedSize(GetParam().maxExpandedSize);
  int corruptEvents = 0;
  archive.OnCorrupt = [&](TZarnStreams&) { ++corruptEvents; };
  TMemoryStream source(GetParam().file);
  largestAllocation = 0;
  EXPECT_THROW(archive.LoadFromStream(source), ECorruptFile);
  EXPECT_LT(largestAllocation.load(), kSmallAllocation);
  EXPECT_EQ(corruptEvents, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HugeClaim,
    ::testing::Values(THugeClaim{"six bytes claiming 2 GB", {0x26, 0x20, 0xFF, 0xFF, 0xFF, 0x7F}},
                      THugeClaim{"zeros for 64 MB", ZerosClaiming(64 << 20)},
                      THugeClaim{"zeros for 2 GB", ZerosClaiming(0x7FFFFFFF)},
                      THugeClaim{"six bytes, limit raised", {0x26, 0x20, 0xFF, 0xFF, 0xFF, 0x7F}, INT32_MAX},
                      THugeClaim{"zeros for 2 GB, limit raised", ZerosClaiming(0x7FFFFFFF), INT32_MAX},
                      THugeClaim{"valid archive above a lowered limit",
                                 WriteArchive({{"BIG.3DS", TBytes(4 << 20, 'w')}}, true, ""), 4 << 20}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

TEST(ExpandedSizeLimit, AnArchiveUpToTheLimitLoads) {
  const TBytes data(4 << 20, 'w');
  const TBytes file = WriteArchive({{"BIG.3DS", data}}, true, "");
  TZarnStreams archive;
  archive.SetMaxExpandedSize(4 << 20);
  TMemoryStream source(file);
  EXPECT_THROW(archive.LoadFromStream(source), ECorruptFile);  // signature, count and record header: 25 bytes more
  archive.SetMaxExpandedSize((4 << 20) + 100);
  archive.LoadFromStream(source);
  TMemoryStream got;
  archive.GetStream("BIG.3DS", got);
  EXPECT_EQ(got.bytes(), data);
}

}  // namespace
