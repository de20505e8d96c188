// The archive's cipher: one program-wide set of Blowfish tables, wiped when the program ends.
#include "archive/zarn_stream_routines.h"

#include <span>

#include "archive/blowfish.h"

namespace {

// The process's cipher tables; its destructor puts the initial values back at program end.
TBlowfish& CipherTables() {
  static TBlowfish tables;
  return tables;
}

std::span<const std::uint8_t> KeyBytes(const std::string& key) {
  return {reinterpret_cast<const std::uint8_t*>(key.data()), key.size()};
}

}  // namespace

bool SetCipherKey(const std::string& Key) { return CipherTables().SetKey(KeyBytes(Key)); }

void ResetCipherTables() { CipherTables().Reset(); }

void DecryptStream(TMemoryStream& Stream, const std::string& Key) {
  if (Stream.size() == 0) return;
  if (!SetCipherKey(Key)) return;  // a weak key leaves the data as it is; the load then finds it damaged
  const TBlowfish& cipher = CipherTables();
  std::uint8_t* bytes = Stream.data();
  const std::size_t size = Stream.size();
  for (std::size_t at = 0; at + 8 <= size; at += 8) cipher.DecryptBlock(bytes + at);
  const std::size_t filler = bytes[size - 1];
  if (filler > size - 1) throw ECorruptFile("Cipher count byte out of range");
  Stream.SetSize(static_cast<std::int64_t>(size - filler - 1));
}
