// mst: list, extract, pack and expand the game's data archives.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/mst/mst_commands.h"

namespace {

int Usage() {
  std::cerr << "usage:\n"
               "  mst list [--key KEY] ARCHIVE\n"
               "  mst extract [--key KEY] ARCHIVE NAME [OUT]\n"
               "  mst pack [--compress] [--key KEY] ARCHIVE FILE...\n"
               "  mst expand PAYLOAD OUT\n"
               "The key may also come from the environment variable VUMLI_MST_KEY.\n";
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
