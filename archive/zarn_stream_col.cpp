#include "archive/zarn_stream_col.h"

#include <algorithm>
#include <cctype>

#include "archive/zarn_stream_routines.h"

namespace {

std::uint8_t FoldCase(char c) { return static_cast<std::uint8_t>(std::tolower(static_cast<unsigned char>(c))); }

template <typename T>
T ReadLe(TStream& stream) {
  std::uint8_t b[sizeof(T)];
  stream.ReadBuffer(b, sizeof b);
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < sizeof b; ++i) value |= static_cast<std::uint32_t>(b[i]) << (8 * i);
  return static_cast<T>(value);
}

bool HasSignature(std::span<const std::uint8_t> plain) {
  return plain.size() >= ArchiveSignature.size() &&
         std::equal(ArchiveSignature.begin(), ArchiveSignature.end(), plain.begin());
}

}  // namespace

bool TZarnStreams::TNameLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return FoldCase(x) < FoldCase(y); });
}

void TZarnStreams::LoadFromFile(const std::string& FileName) {
  TFileStream file(FileName, TFileStream::TMode::OpenRead);
  LoadFromStream(file);
}

void TZarnStreams::LoadFromStream(TStream& Source) {
  std::string workingKey = key_;
  Source.SetPosition(0);
  std::uint8_t flags[2];
  if (Source.Read(flags, 2) != 2) DoCorrupt();
  const bool compressed = flags[0] == kCompressedFlag;
  const bool enciphered = flags[1] == kEncipheredFlag;

  TMemoryStream payload;
  payload.CopyFrom(Source, Source.Remaining());
  payload.SetPosition(0);
  if (enciphered) {
    if (OnAskForKey) workingKey = OnAskForKey(*this);
    ReportFailureAsCorrupt([&] { DecryptStream(payload, workingKey); });
  }
  if (!compressed) CheckSignature(payload);

  TMemoryStream plain;
  payload.SetPosition(0);
  if (compressed) {
    // The signature is checked on the first expanded piece: a payload that is no archive stops there.
    const TExpandLimits limits{maxExpandedSize_, [](std::span<const std::uint8_t> firstPiece) {
                                 if (!HasSignature(firstPiece)) throw ECorruptFile("No archive signature");
                               }};
    ReportFailureAsCorrupt([&] { ExpandStream(payload, plain, limits); });
  } else {
    plain.CopyFrom(payload, payload.Size());
  }
  ReadEntries(plain);

  key_ = workingKey;
  compressed_ = compressed;
  encrypted_ = enciphered;
}

void TZarnStreams::GetStream(const std::string& Name, TStream& Dest) const {
  if (Name.empty()) return;
  const auto found = entries_.find(Name);
  if (found != entries_.end()) {
    const TMemoryStream& data = *found->second.data;
    Dest.WriteBuffer(data.data(), data.size());
  }
  Dest.SetPosition(0);
}

void TZarnStreams::Clear() { entries_.clear(); }

bool TZarnStreams::CheckSignature(TStream& Plain) {
  Plain.SetPosition(0);
  std::array<std::uint8_t, 8> head{};
  if (Plain.Read(head.data(), head.size()) != head.size() || head != ArchiveSignature) DoCorrupt();
  return true;
}

void TZarnStreams::ReadEntries(TStream& Plain) {
  CheckSignature(Plain);
  Clear();
  Plain.SetPosition(8);
  const auto count = ReadLe<std::int32_t>(Plain);
  for (std::int32_t i = 0; i < count; ++i) ReadRecord(Plain);
}

void TZarnStreams::ReadRecord(TStream& Plain) {
  const auto nameLength = ReadLe<std::uint16_t>(Plain);
  std::string name(nameLength, '\0');
  Plain.ReadBuffer(name.data(), nameLength);
  const auto size = ReadLe<std::int32_t>(Plain);
  if (size < 0 || size > Plain.Remaining()) throw EReadError();  // checked before anything is allocated
  auto data = std::make_unique<TMemoryStream>();
  if (size != 0) data->CopyFrom(Plain, size);
  data->SetPosition(0);
  AddEntry(std::move(name), std::move(data));
}

void TZarnStreams::AddEntry(std::string name, std::unique_ptr<TMemoryStream> data) {
  const auto found = entries_.find(name);
  if (found != entries_.end()) {
    found->second.data = std::move(data);  // same name in another letter case: the later data wins
    return;
  }
  TEntry entry{name, std::move(data)};
  entries_.emplace(std::move(name), std::move(entry));
}

void TZarnStreams::ReportFailureAsCorrupt(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::bad_alloc&) {
    throw;  // running out of memory is no sign of a damaged file
  } catch (const std::exception&) {
    DoCorrupt();
  }
}

void TZarnStreams::DoCorrupt() {
  if (OnCorrupt) OnCorrupt(*this);
  throw ECorruptFile("File is corrupt.");
}

std::vector<std::string> TZarnStreams::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) names.push_back(entry.name);
  return names;
}
