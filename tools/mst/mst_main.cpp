// mst: list, extract, pack and expand the game's data archives.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <iostream>
#include <string>

#include "tools/mst/mst_commands.h"

namespace {

// A whole number of MiB from 1 to 2048 (the format's sizes end just below 2 GiB).
std::optional<std::int64_t> ParseMebibytes(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 2048) return std::nullopt;
  return value;
}

int Usage() {
  std::cerr << "usage:\n"
               "  mst list [--key KEY] [--max-size MIB] ARCHIVE\n"
               "  mst extract [--key KEY] [--max-size MIB] ARCHIVE NAME [OUT]\n"
               "  mst pack [--compress] [--key KEY] ARCHIVE FILE...\n"
               "  mst expand [--max-size MIB] PAYLOAD OUT\n"
               "The key may also come from the environment variable VUMLI_MST_KEY.\n"
               "--max-size: the largest expanded payload accepted, in MiB (1 to 2048; 256 unless given);\n"
               "  no input file may be larger either. pack writes at most 256 MiB of contents, what the game reads.\n"
               "Inputs are read from regular files only, never from a pipe or a device.\n"
               "An output never replaces an input; it is written beside its target and renamed over it when whole.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  TMstOptions options;
  if (const char* key = std::getenv("VUMLI_MST_KEY")) options.key = key;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--key") {
      if (++i == argc) return Usage();
      options.key = argv[i];
    } else if (arg == "--max-size" && command != "pack") {
      if (++i == argc) return Usage();
      const std::optional<std::int64_t> mib = ParseMebibytes(argv[i]);
      if (!mib) return Usage();
      options.maxExpandedSize = *mib << 20;
    } else if (arg == "--compress" && command == "pack") {
      options.compress = true;
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      options.args.push_back(arg);
    }
  }
  try {
    if (command == "list") return MstList(options);
    if (command == "extract") return MstExtract(options);
    if (command == "pack") return MstPack(options);
    if (command == "expand") return MstExpand(options);
  } catch (const std::exception& e) {
    std::cerr << "mst: " << e.what() << "\n";
    return 1;
  }
  return Usage();
}
