#pragma once
// Reads the version record out of a program file (an ELF executable) on disk.
#include <cstdint>
#include <string>

struct TFileVersion {
  std::uint16_t Major = 0, Minor = 0, Release = 0, Build = 0;
};

// The file version of the record in `path`; 0.0.0.0 when the file cannot be read, is not an
// ELF file, or has no valid record.
TFileVersion ReadFileVersion(const std::string& path);
