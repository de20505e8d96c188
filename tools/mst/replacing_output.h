#pragma once
// Where an mst command writes its result: a new file beside the target that replaces it only once it is
// whole, so a failed command leaves the old target as it was and removes nothing it did not create.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "archive/streams.h"

// Raised when an output would be written over one of the command's inputs.
class ESameFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Refuses (ESameFileError) an output that is the same file as any of the inputs, by device and inode,
// so that other names of it (links, "./x", hard links) are caught too. A missing output is never the same.
void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs);

// A write-only stream into a new hidden file beside the target (or straight into the target when that is
// a device, a pipe or a socket, which cannot be replaced). Commit puts it in the target's place; an
// output never committed is removed again.
class TReplacingOutput : public TStream {
 public:
  explicit TReplacingOutput(const std::string& target);
  ~TReplacingOutput() override;
  TReplacingOutput(const TReplacingOutput&) = delete;
  TReplacingOutput& operator=(const TReplacingOutput&) = delete;

  std::size_t Read(void*, std::size_t) override { return 0; }
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Size() const override { return written_; }
  std::int64_t Position() const override { return written_; }
  // Output is written in order only; any other position is a write error.
  void SetPosition(std::int64_t position) override;

  // Flushes the new file to disk and renames it over the target. Raises EWriteError or EFOpenError.
  void Commit();

 private:
  std::string target_;
  std::string temporary_;  // empty when writing straight into the target
  int fd_ = -1;
  std::int64_t written_ = 0;
};

// Writes bytes as the whole new content of target through a TReplacingOutput.
void ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes);
