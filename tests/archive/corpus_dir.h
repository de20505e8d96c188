#pragma once
// Where the shared folder of real compressed streams lies: ../shared beside the source tree (or, for a
// worktree kept one folder deeper, ../../shared). Empty when neither exists.
#include <cstdlib>
#include <filesystem>

inline std::filesystem::path Lh5CorpusDir() {
  const char* source = std::getenv("VUMLI_SOURCE_DIR");
  if (source == nullptr) return {};
  for (const char* up : {"..", "../.."}) {
    const auto dir = std::filesystem::path(source) / up / "shared" / "lh5-corpus";
    if (std::filesystem::is_directory(dir)) return dir;
  }
  return {};
}
