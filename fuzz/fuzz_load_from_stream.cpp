// libFuzzer target: TZarnStreams::LoadFromStream on any bytes (with a key, so enciphered files are read too).
// It must load, or raise ECorruptFile (after OnCorrupt) or the stream layer's read error; nothing else.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "archive/zarn_stream_col.h"
#include "archive/zarn_stream_routines.h"

namespace {

// The archive's own limit, lowered so each run stays short: a larger payload is reported damaged as the
// game reports one above its limit. Payloads that are no archive stop after their first 8 KB either way.
constexpr std::int64_t kMaxOutput = 128 << 10;  // two blocks of 65536 symbols and sixteen output pieces

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string key = "fuzz key";
  TZarnStreams archive;
  archive.SetKey(key);
  archive.SetMaxExpandedSize(kMaxOutput);
  int corruptEvents = 0;
  archive.OnCorrupt = [&](TZarnStreams&) { ++corruptEvents; };
  TMemoryStream source(std::vector<std::uint8_t>(data, data + size));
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
