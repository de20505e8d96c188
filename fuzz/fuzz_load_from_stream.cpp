// libFuzzer target: TZarnStreams::LoadFromStream on any bytes (with a key, so enciphered files are read too).
// It must load, or raise ECorruptFile (after OnCorrupt) or the stream layer's read error; nothing else.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "archive/zarn_stream_col.h"
#include "archive/zarn_stream_routines.h"

namespace {

constexpr std::int32_t kMaxOutput = 256 << 10;  // keeps each run short; the format itself allows 2 GB

// The expanded size the load would meet, after deciphering a copy as the load does (0 when not reached).
std::int64_t ExpandedSizeOf(const std::vector<std::uint8_t>& file, const std::string& key) {
  if (file.size() < 2 || file[0] != kCompressedFlag) return 0;
  TMemoryStream payload(std::vector<std::uint8_t>(file.begin() + 2, file.end()));
  if (file[1] == kEncipheredFlag) {
    try {
      DecryptStream(payload, key);
    } catch (const std::exception&) {
      return 0;
    }
  }
  if (payload.size() < 4) return 0;
  const std::uint8_t* b = payload.data();
  return static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string key = "fuzz key";
  std::vector<std::uint8_t> file(data, data + size);
  if (ExpandedSizeOf(file, key) > kMaxOutput) return 0;
  TZarnStreams archive;
  archive.SetKey(key);
  int corruptEvents = 0;
  archive.OnCorrupt = [&](TZarnStreams&) { ++corruptEvents; };
  TMemoryStream source(std::move(file));
  try {
    archive.LoadFromStream(source);
    for (const std::string& name : archive.Names()) {
      TMemoryStream dest;
      archive.GetStream(name, dest);
    }
  } catch (const ECorruptFile&) {
    if (corruptEvents != 1) __builtin_trap();  // every corrupt report goes through OnCorrupt once
  } catch (const EReadError&) {
    if (corruptEvents != 0) __builtin_trap();
  }
  return 0;
}
