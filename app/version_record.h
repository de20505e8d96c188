#pragma once
// The program file's version record: a fixed block in its own section of the executable,
// read back from the file on disk for the window caption.
#include <cstdint>

struct TVersionRecord {
  std::uint32_t Signature;         // kVersionSignature
  std::uint32_t StrucVersion;      // 0x00010000
  std::uint32_t FileVersionMS;     // major << 16 | minor
  std::uint32_t FileVersionLS;     // release << 16 | build
  std::uint32_t ProductVersionMS;
  std::uint32_t ProductVersionLS;
  char FileDescription[32];        // NUL-terminated
};

inline constexpr std::uint32_t kVersionSignature = 0xFEEF04BD;
inline constexpr const char* kVersionSectionName = ".vumli.version";
