#pragma once
// Where the shared folder of real compressed streams lies: ../shared beside the source tree (or, for a
// worktree kept one folder deeper, ../../shared). Empty when neither exists.
#include <cstdlib>
#include <filesystem>

inline std::filesystem::path Lh5CorpusDir() {
  const char* source = std::getenv("VUMLI_SOURCE_DIR");
#ifdef VUMLI_SOURCE_DIR_AT_BUILD
  if (source == nullptr) source = VUMLI_SOURCE_DIR_AT_BUILD;  // when the test runner passed no environment
#endif
  if (source == nullptr) return {};
  for (const char* up : {"..", "../.."}) {
    const auto dir = std::filesystem::path(source) / up / "shared" / "lh5-corpus";
    if (std::filesystem::is_directory(dir)) return dir;
  }
  return {};
}
