/*
 * Gives a test its own directory on disk and small helpers to read and write whole files there.
 * The constructor makes the directory, and the destructor unlocks the folders inside before
 * deleting the tree.
 */
#include "temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TTempFolder::TTempFolder() {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and holds
  // the real name only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "vumli-game-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder");
  path_ = pattern;
  ::chmod(path_.c_str(), 0755);  // a test may look inside as another user
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  // The iterator enters a folder only on its next step, so a folder a test had locked is opened up
  // before its contents are visited.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
    if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0755);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TTempFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  // Directory iteration has no specified order; sorting lets a test compare against a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  // Stream-buffer iterators skip no whitespace, so each byte arrives unchanged; an empty file
  // gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}
