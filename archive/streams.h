#pragma once
// A small byte-stream layer: what the archive reads from and the mesh loader reads out of.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Base of every failure of the stream layer itself (not of the data it carries).
class EStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fewer bytes were there than a reader needed.
class EReadError : public EStreamError {
 public:
  EReadError() : EStreamError("Stream read error") {}
};

// A write could not store all of its bytes.
class EWriteError : public EStreamError {
 public:
  EWriteError() : EStreamError("Stream write error") {}
};

// A file could not be opened or created.
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum class TSeekOrigin { Beginning, Current, End };

// A seekable sequence of bytes with a current position.
class TStream {
 public:
  virtual ~TStream() = default;

  // Reads up to count bytes at the position; returns how many it read.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes count bytes at the position, growing the stream; returns how many it wrote.
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  virtual std::int64_t Size() const = 0;
  virtual std::int64_t Position() const = 0;
  virtual void SetPosition(std::int64_t position) = 0;

  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin);
  // Reads exactly count bytes or raises EReadError.
  void ReadBuffer(void* buffer, std::size_t count);
  // Writes exactly count bytes or raises EWriteError.
  void WriteBuffer(const void* buffer, std::size_t count);
  // Copies count bytes from source's position; raises EReadError (before writing) when fewer are there.
  void CopyFrom(TStream& source, std::int64_t count);
  // Bytes from the position to the end (0 when the position lies beyond it).
  std::int64_t Remaining() const;
};

// A stream held in memory; its bytes can be looked at as a span.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t Position() const override { return position_; }
  void SetPosition(std::int64_t position) override;

  // Cuts or extends (with zero bytes) to size; the position stays where it was.
  void SetSize(std::int64_t size);
  // Empties the stream and rewinds it.
  void Clear();

  const std::uint8_t* data() const { return bytes_.data(); }
  std::uint8_t* data() { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }
  std::span<const std::uint8_t> span() const { return bytes_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::int64_t position_ = 0;
};

// A file on disk opened for reading (a regular file only, opened without waiting on a pipe or
// device: anything else is EFOpenError), or created (truncated) for writing.
class TFileStream : public TStream {
 public:
  enum class TMode { OpenRead, Create };
  TFileStream(const std::string& fileName, TMode mode);

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Size() const override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t position) override;

 private:
  struct TCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, TCloser> file_;
};

// Reads a whole file into memory (the file layer's errors pass through).
std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName);
// Writes bytes to a file, replacing it.
void WriteWholeFile(const std::string& fileName, std::span<const std::uint8_t> bytes);
