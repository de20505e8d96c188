#include "tools/mst/mst_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "archive/zarn_stream_col.h"
#include "archive/zarn_stream_routines.h"
#include "tools/archive-writer/archive_writer.h"
#include "tools/mst/input_file.h"
#include "tools/mst/replacing_output.h"
#include "tools/mst/sha256.h"

namespace {

// An input file as list, extract and expand read it: no larger than the expanded-size limit.
std::vector<std::uint8_t> ReadInput(const std::string& file, const TMstOptions& options) {
  try {
    return ReadInputFile(file, options.maxExpandedSize);
  } catch (const EInputTooLarge& e) {
    throw EInputTooLarge(e.what() + std::string("; --max-size MIB raises it"));
  }
}

// Loads the archive, turning its failures into one line on stderr; false when it could not be loaded.
bool LoadArchive(TZarnStreams& archive, const std::string& file, const TMstOptions& options) {
  archive.SetKey(options.key);
  archive.SetMaxExpandedSize(options.maxExpandedSize);
  try {
    TMemoryStream bytes(ReadInput(file, options));
    archive.LoadFromStream(bytes);
    return true;
  } catch (const EInputFileError& e) {
    std::cerr << "mst: " << e.what() << "\n";
  } catch (const ECorruptFile& e) {
    std::cerr << "mst: " << file << ": " << e.what() << "\n";
  } catch (const EReadError&) {
    std::cerr << "mst: " << file << ": an entry record runs past the end of the file and could not be read.\n";
  } catch (const std::exception& e) {
    std::cerr << "mst: " << e.what() << "\n";
  }
  return false;
}

// The plain payload's signature and entry count, and each record's name length and data size fields.
constexpr std::int64_t kArchiveHeaderBytes = 12, kRecordHeaderBytes = 6;

std::string Yes(bool b) { return b ? "yes" : "no"; }

}  // namespace

int MstList(const TMstOptions& options) {
  if (options.args.size() != 1) return std::cerr << "usage: mst list [--key KEY] ARCHIVE\n", 2;
  TZarnStreams archive;
  if (!LoadArchive(archive, options.args[0], options)) return 1;
  std::cerr << "compressed: " << Yes(archive.Compressed()) << ", enciphered: " << Yes(archive.Encrypted()) << "\n";
  for (const std::string& name : archive.Names()) {
    TMemoryStream data;
    archive.GetStream(name, data);
    std::cout << name << '\t' << data.size() << '\t' << Sha256Hex(data.span()) << '\n';
  }
  return 0;
}

int MstExtract(const TMstOptions& options) {
  if (options.args.size() < 2 || options.args.size() > 3)
    return std::cerr << "usage: mst extract [--key KEY] ARCHIVE NAME [OUT]\n", 2;
  const std::string& name = options.args[1];
  const std::string out = options.args.size() == 3 ? options.args[2] : std::filesystem::path(name).filename().string();
  try {
    if (out != "-") RefuseOutputOverInput(out, {options.args[0]});
  } catch (const std::exception& e) {
    return std::cerr << "mst: " << e.what() << "\n", 1;
  }
  TZarnStreams archive;
  if (!LoadArchive(archive, options.args[0], options)) return 1;
  if (!archive.HasEntry(name) || name.empty()) return std::cerr << "mst: no entry named " << name << "\n", 1;
  TMemoryStream data;
  archive.GetStream(name, data);
  try {
    if (out == "-") {
      std::fwrite(data.data(), 1, data.size(), stdout);
    } else {
      ReplaceFile(out, data.bytes());
    }
  } catch (const std::exception& e) {
    return std::cerr << "mst: " << e.what() << "\n", 1;
  }
  return 0;
}

int MstPack(const TMstOptions& options) {
  if (options.args.size() < 2) return std::cerr << "usage: mst pack [--compress] [--key KEY] ARCHIVE FILE...\n", 2;
  try {
    RefuseOutputOverInput(options.args[0], {options.args.begin() + 1, options.args.end()});
    std::vector<Entry> entries;
    std::int64_t contents = kArchiveHeaderBytes;  // what the archive's plain payload comes to so far
    for (std::size_t i = 1; i < options.args.size(); ++i) {
      const std::string& file = options.args[i];
      Entry entry{std::filesystem::path(file).filename().string(), {}};
      contents += kRecordHeaderBytes + static_cast<std::int64_t>(entry.name.size());
      try {
        entry.data = ReadInputFile(file, std::max<std::int64_t>(0, options.maxExpandedSize - contents));
      } catch (const EInputTooLarge&) {
        throw EInputTooLarge(file + ": the files come to more than " + std::to_string(options.maxExpandedSize) +
                             " bytes, the most the game reads from one archive; nothing was written");
      }
      contents += static_cast<std::int64_t>(entry.data.size());
      entries.push_back(std::move(entry));
    }
    ReplaceFile(options.args[0], WriteArchive(entries, options.compress, options.key));
  } catch (const std::exception& e) {
    return std::cerr << "mst: " << e.what() << "\n", 1;
  }
  return 0;
}

int MstExpand(const TMstOptions& options) {
  if (options.args.size() != 2) return std::cerr << "usage: mst expand [--max-size MIB] PAYLOAD OUT\n", 2;
  try {
    RefuseOutputOverInput(options.args[1], {options.args[0]});
  } catch (const std::exception& e) {
    return std::cerr << "mst: " << e.what() << "\n", 1;
  }
  try {
    TMemoryStream source(ReadInput(options.args[0], options));
    TReplacingOutput dest(options.args[1]);  // written piece by piece as it expands; replaces OUT at the end
    ExpandStream(source, dest, TExpandLimits{options.maxExpandedSize, {}});
    dest.Commit();
  } catch (const EInputFileError& e) {
    std::cerr << "mst: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "mst: " << options.args[0] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
