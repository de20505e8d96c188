#pragma once
// TZarnStreams: a file of named data entries (the game's meshes), optionally compressed and enciphered.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive/corrupt_file.h"
#include "archive/streams.h"

inline constexpr std::array<std::uint8_t, 8> ArchiveSignature = {1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr std::uint8_t kCompressedFlag = 0x26;  // '&'
inline constexpr std::uint8_t kEncipheredFlag = 0x2A;  // '*'
inline constexpr std::uint8_t kFlagNo = 0x20;          // ' '
// The largest expanded payload a load accepts unless told otherwise (the game's archive is far smaller).
inline constexpr std::int64_t kDefaultMaxExpandedSize = std::int64_t{256} << 20;

class TZarnStreams;
using TOnAskForKey = std::function<std::string(TZarnStreams& sender)>;
using TNotifyEvent = std::function<void(TZarnStreams& sender)>;

class TZarnStreams {
 public:
  TZarnStreams() = default;
  ~TZarnStreams() { Clear(); }
  TZarnStreams(const TZarnStreams&) = delete;
  TZarnStreams& operator=(const TZarnStreams&) = delete;

  // Loads the archive file; an error opening it passes through without OnCorrupt.
  void LoadFromFile(const std::string& FileName);
  // Replaces the entries with those of the archive held in Source (read from position 0).
  void LoadFromStream(TStream& Source);
  // Writes the named entry's bytes into Dest at its position, then rewinds Dest. Unknown names copy nothing.
  void GetStream(const std::string& Name, TStream& Dest) const;
  // Frees every entry.
  void Clear();
  // True when Plain starts with ArchiveSignature; otherwise DoCorrupt.
  bool CheckSignature(TStream& Plain);
  // Replaces the entries with the records of a plain payload.
  void ReadEntries(TStream& Plain);
  // Fires OnCorrupt, then raises ECorruptFile "File is corrupt.".
  [[noreturn]] void DoCorrupt();

  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }
  bool Encrypted() const { return encrypted_; }
  void SetEncrypted(bool value) { encrypted_ = value; }
  const std::string& Key() const { return key_; }
  void SetKey(const std::string& value) { key_ = value; }
  // A compressed payload whose expanded size is above this is reported damaged before it is expanded.
  std::int64_t MaxExpandedSize() const { return maxExpandedSize_; }
  void SetMaxExpandedSize(std::int64_t value) { maxExpandedSize_ = value; }

  TOnAskForKey OnAskForKey;
  TNotifyEvent OnCorrupt;

  // Entry names in the list's order (sorted, letter case aside).
  std::vector<std::string> Names() const;
  std::size_t Count() const { return entries_.size(); }
  // Whether an entry of that name (letter case aside) is loaded.
  bool HasEntry(const std::string& name) const { return entries_.contains(name); }

 private:
  // Orders names without regard to letter case.
  struct TNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  struct TEntry {
    std::string name;  // as the first record with this name wrote it
    std::unique_ptr<TMemoryStream> data;
  };
  // Reads one record and adds or replaces its entry; a record running past the end raises EReadError.
  void ReadRecord(TStream& Plain);
  void AddEntry(std::string name, std::unique_ptr<TMemoryStream> data);
  // Runs a decoding step; any error it raises becomes DoCorrupt.
  void ReportFailureAsCorrupt(const std::function<void()>& step);

  bool compressed_ = true;
  bool encrypted_ = false;
  std::string key_;
  std::int64_t maxExpandedSize_ = kDefaultMaxExpandedSize;
  std::map<std::string, TEntry, TNameLess> entries_;
};
