#include "archive/streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "game/regular_file.h"

std::int64_t TStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == TSeekOrigin::Current) base = Position();
  if (origin == TSeekOrigin::End) base = Size();
  SetPosition(base + offset);
  return Position();
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError();
}

std::int64_t TStream::Remaining() const { return std::max<std::int64_t>(0, Size() - Position()); }

void TStream::CopyFrom(TStream& source, std::int64_t count) {
  if (count < 0 || count > source.Remaining()) throw EReadError();
  std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::min<std::int64_t>(count, 65536)));
  while (count > 0) {
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(piece.size())));
    source.ReadBuffer(piece.data(), n);
    WriteBuffer(piece.data(), n);
    count -= static_cast<std::int64_t>(n);
  }
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  const std::int64_t available = Remaining();
  const auto n = static_cast<std::size_t>(std::min<std::int64_t>(available, static_cast<std::int64_t>(count)));
  if (n == 0) return 0;
  std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += static_cast<std::int64_t>(n);
  return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  const auto end = static_cast<std::size_t>(position_) + count;
  if (end > bytes_.size()) bytes_.resize(end);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ = static_cast<std::int64_t>(end);
  return count;
}

void TMemoryStream::SetPosition(std::int64_t position) { position_ = std::max<std::int64_t>(0, position); }

void TMemoryStream::SetSize(std::int64_t size) { bytes_.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, size))); }

void TMemoryStream::Clear() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  position_ = 0;
}

namespace {
// A file to read opened without waiting on it, and only when it is a regular file: a pipe or
// device put in an archive's place is a file that cannot be opened, not a hang.
std::FILE* OpenForReading(const std::string& fileName) {
  TRegularFile opened = OpenRegularFile(fileName);
  if (opened.Folder) throw EFOpenError("Cannot open file \"" + fileName + "\". Is a directory");
  if (opened.NotRegular) throw EFOpenError("Cannot open file \"" + fileName + "\". Not a regular file");
  if (!opened.IsOpen()) throw EFOpenError("Cannot open file \"" + fileName + "\". " + std::strerror(opened.Error));
  std::FILE* file = ::fdopen(opened.Fd.Get(), "rb");
  if (!file) throw EFOpenError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
  opened.Fd.Release();  // the FILE closes it
  return file;
}

std::FILE* CreateForWriting(const std::string& fileName) {
  if (std::filesystem::is_directory(fileName)) throw EFOpenError("Cannot create file \"" + fileName + "\". Is a directory");
  std::FILE* file = std::fopen(fileName.c_str(), "wb");
  if (!file) throw EFOpenError("Cannot create file \"" + fileName + "\". " + std::strerror(errno));
  return file;
}
}  // namespace

TFileStream::TFileStream(const std::string& fileName, TMode mode)
    : file_(mode == TMode::OpenRead ? OpenForReading(fileName) : CreateForWriting(fileName)) {}

std::size_t TFileStream::Read(void* buffer, std::size_t count) { return std::fread(buffer, 1, count, file_.get()); }

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  return std::fwrite(buffer, 1, count, file_.get());
}

std::int64_t TFileStream::Size() const {
  const long here = std::ftell(file_.get());
  std::fseek(file_.get(), 0, SEEK_END);
  const long end = std::ftell(file_.get());
  std::fseek(file_.get(), here, SEEK_SET);
  return end;
}

std::int64_t TFileStream::Position() const { return std::ftell(file_.get()); }

void TFileStream::SetPosition(std::int64_t position) {
  if (std::fseek(file_.get(), static_cast<long>(std::max<std::int64_t>(0, position)), SEEK_SET) != 0) throw EReadError();
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName) {
  TFileStream file(fileName, TFileStream::TMode::OpenRead);
  std::vector<std::uint8_t> bytes;
  std::uint8_t piece[65536];
  while (const std::size_t n = file.Read(piece, sizeof piece)) bytes.insert(bytes.end(), piece, piece + n);
  return bytes;
}

void WriteWholeFile(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  TFileStream file(fileName, TFileStream::TMode::Create);
  file.WriteBuffer(bytes.data(), bytes.size());
}
