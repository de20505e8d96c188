#include "tools/archive-writer/archive_writer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "archive/blowfish.h"
#include "archive/zarn_stream_col.h"
#include "tools/archive-writer/lh5_encoder.h"

namespace {

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> PlainPayload(const std::vector<Entry>& entries) {
  if (entries.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::length_error("Too many entries for one archive");
  std::vector<std::uint8_t> out(ArchiveSignature.begin(), ArchiveSignature.end());
  PutLe(out, static_cast<std::uint32_t>(entries.size()), 4);
  for (const Entry& e : entries) {
    if (e.name.size() > 0xFFFF) throw std::length_error("Entry name too long: " + e.name.substr(0, 40) + "...");
    if (e.data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
      throw std::length_error("Entry too large: " + e.name);
    PutLe(out, static_cast<std::uint32_t>(e.name.size()), 2);
    out.insert(out.end(), e.name.begin(), e.name.end());
    PutLe(out, static_cast<std::uint32_t>(e.data.size()), 4);
    out.insert(out.end(), e.data.begin(), e.data.end());
  }
  return out;
}

std::vector<std::uint8_t> EncipherPayload(std::span<const std::uint8_t> data, const std::string& key) {
  TBlowfish cipher;  // a private set of tables, wiped when it goes
  if (!cipher.SetKey({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()}))
    throw std::invalid_argument("This key is weak for the cipher; choose another");
  std::vector<std::uint8_t> out(data.begin(), data.end());
  const std::size_t filler = (8 - (data.size() + 1) % 8) % 8;
  out.insert(out.end(), filler, std::uint8_t{0});
  out.push_back(static_cast<std::uint8_t>(filler));
  for (std::size_t at = 0; at < out.size(); at += 8) cipher.EncryptBlock(out.data() + at);
  return out;
}

std::vector<std::uint8_t> WriteArchive(const std::vector<Entry>& entries, bool compress, const std::string& key) {
  std::vector<std::uint8_t> payload = PlainPayload(entries);
  if (compress) payload = CompressLh5(payload);
  if (!key.empty()) payload = EncipherPayload(payload, key);
  std::vector<std::uint8_t> file(payload.size() + 2);
  file[0] = compress ? kCompressedFlag : kFlagNo;
  file[1] = key.empty() ? kFlagNo : kEncipheredFlag;
  std::copy(payload.begin(), payload.end(), file.begin() + 2);
  return file;
}
